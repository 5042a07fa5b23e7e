#pragma once

#include <QString>

// The program's message box. Returns 6 (yes) or 2 (no, OK, Escape, close mark).
// lineCount is 4, 6 or 8: the room given to the text.
int Meldungsfenster(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount);
