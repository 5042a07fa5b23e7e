#pragma once

#include <QByteArray>
#include <QIODevice>

#include <functional>

struct StatsCsvResult {
    bool written = true;     // every piece of output was taken
    int firstDamagedRun = 0; // number of the run at which the file's data-error flag rose; 0 if never
};

// Writes every trial of every run block of the file as CSV (RFC 4180: comma-separated,
// CR LF, quotes where needed; UTF-8) with a header row, in pieces handed to write.
// Columns: run number, date, time, prtkey, group, version, position mode, trial number,
// correct value, given value, reaction time, other value, and the trial's class
// (correct, incorrect, timeout, interference, eliminated; invalid for a correct value
// outside 1..4). Group, version and position mode are the 3rd to 5th characters of the
// key when they are digits, else empty.
StatsCsvResult writeStatsCsv(QIODevice &input, const std::function<bool(const QByteArray &)> &write);
