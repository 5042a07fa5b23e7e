#pragma once

class QWidget;

// What the main screen's Einstellungenbutton does: shows the options dialog with the current
// choice and, when it is confirmed, takes the new choice into programState().options.
// The options file is written only at program end. Returns the dialog's result (1 or 2).
int runOptionsDialog(QWidget *mainWindow);

// The close steps' writing of the options (SaveOptionen). When it fails (optionen.cfg is a link,
// a folder or a FIFO, the disk is full ...) the old file stays and the user is told once, with
// the entry and why.
void saveOptionsAtClose();
