#pragma once

class QWidget;

// What the main screen's Gesamtstatistikbutton does: with a user whose file exists and holds
// runs, the overall statistics dialog opens on the list of all runs; otherwise a message says
// why not. The last run (lastRun) is the same afterwards, whatever the dialog loaded.
// Returns the dialog's result, or 0 when it was not shown.
int GesamtstatistikbuttonClick(QWidget *mainWindow);
