#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Makes user statistics files that look like a real user's: runs of all eight exercise types
// in both languages, mostly 20 to 80 trials, reaction times around 400 to 1500 ms with a few
// wrong answers, timeouts and eliminated trials, a few runs a day over the months.
QByteArray generateUserFile(int runCount, std::uint32_t seed);

// Writes such a file; false when it cannot be written.
bool writeUserFile(const QString &path, int runCount, std::uint32_t seed);
