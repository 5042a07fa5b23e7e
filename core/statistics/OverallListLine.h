#pragma once

#include <QString>
#include <array>

// Rules for the lines of the overall statistics list (run lines "n;date;type;...", placeholder
// lines starting with "-", the bare data-error line).

// True for a placeholder line: it has no run behind it.
bool isPlaceholderLine(const QString &line);

// The run number a line names (the text before its first ";"), or 0 for a placeholder line,
// a line without ";" and anything that is no positive whole number.
int runNumberOfLine(const QString &line);

// The eight fields F1..F8 of the print table for a line: the run number and the first ";"
// are dropped, the rest is cut at the next ";" seven times, the eighth field keeps all that
// remains. A line without ";" gives seven empty fields and the whole line in F8.
std::array<QString, 8> printTableFields(const QString &line);

// What the list shows above itself for the user's file name: nothing for "$$TEMP$$.DAT",
// otherwise the text before ".dat" (in any case), and nothing when ".dat" does not occur.
QString userNameLabel(const QString &userFileName);
