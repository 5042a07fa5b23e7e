#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

struct StatsCsvResult {
    bool written = true;     // every piece of output was taken
    int firstDamagedRun = 0; // number of the run at which the file's data-error flag rose; 0 if never
    bool readFailed = false; // reading the input failed part way; the rows written stop there
};

// The user a statistics file belongs to: its file name without the folder and without
// ".dat" (in any case).
QString userOfFile(const QString &path);

// "dd.mm.yyyy" as ISO 8601 "yyyy-mm-dd"; empty for anything that is no such date.
QString isoDate(const QString &programDate);

// The header row of writeStatsCsv's output.
QByteArray statsCsvHeader();

// Writes every trial of every run block of the file as CSV rows (RFC 4180: comma-separated,
// CR LF, quotes where needed; UTF-8), in pieces handed to write; the header row is
// statsCsvHeader(), written once by the caller however many files follow.
// Columns: user, run number, date, the date in ISO 8601, time, prtkey, group, version,
// position mode, trial number, correct value, given value, reaction time, other value, and
// the trial's class (correct, incorrect, timeout, interference, eliminated; invalid for a
// correct value outside 1..4). Group, version and position mode are the 3rd to 5th
// characters of the key when they are digits, else empty.
StatsCsvResult writeStatsCsv(QIODevice &input, const QString &user, const std::function<bool(const QByteArray &)> &write);

// The header row of summaryCsvRows' output.
QByteArray summaryCsvHeader();

// The lines of the overall statistics list ("number;date;type;trials;correct;mean;
// deviation;incorrect;interference") as CSV rows with the user in front and the ISO date
// beside the date.
QByteArray summaryCsvRows(const QString &user, const QStringList &listLines);
