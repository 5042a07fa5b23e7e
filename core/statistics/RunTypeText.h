#pragma once

#include <QString>

struct RunResult;
struct WordTables;

// The name of a run's exercise type, e.g. "Farbe/Wort - Version 2": info1, " - " and the
// version name taken from the fourth character of prtkey. "Unbekannt" / "Unknown" when the
// trimmed prtkey is shorter than 4 characters or its version digit is not 1..4.
// The version name comes from the group 1 table when the third character is '1', else from
// the group 2 table.
QString RunTypeText(const RunResult &run, const WordTables &words);
