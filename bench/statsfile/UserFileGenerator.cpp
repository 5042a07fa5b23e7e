/*
 * Builds made-up runs from a seeded random engine and joins their bytes into a file. One engine
 * passes through every draw, so a seed repeats the same file with the same standard library, and a
 * draw added or moved changes what follows it. Each run is turned into bytes as soon as it is
 * made, and the whole file is held in memory before it is written.
 */
#include "UserFileGenerator.h"

#include "core/files/UserStatisticsFile.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <array>
#include <random>

namespace {

RunResult randomRun(std::mt19937 &rng, const QDate &day, int minuteOfDay)
{
    auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const bool english = pick(0, 9) == 0;
    const int group = pick(1, 2);
    const int version = pick(1, 4);
    const int positionMode = pick(1, 2);
    // Repeated entries act as weights: 3000 fills three of the six places, so about half the runs
    // get it.
    const int timeLimit = std::array{1500, 2000, 3000, 3000, 3000, 5000}[pick(0, 5)];
    const int trialCount = std::array{20, 20, 40, 40, 40, 60, 80, 100, 200}[pick(0, 8)];

    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    run.svdate = day.toString(QStringLiteral("dd.MM.yyyy"));
    run.svtime = QStringLiteral("%1.%2").arg(minuteOfDay / 60, 2, 10, QLatin1Char('0')).arg(minuteOfDay % 60, 2, 10, QLatin1Char('0'));
    run.prtkey = QStringLiteral("T-%1%2%3").arg(group).arg(version).arg(positionMode);
    if (english)
        run.info1 = group == 1 ? QStringLiteral("color/word") : QStringLiteral("digit/number");
    else
        run.info1 = group == 1 ? QStringLiteral("Farbe/Wort") : QStringLiteral("Zahl/Anzahl");
    run.info2 = (english ? QStringLiteral("version ") : QStringLiteral("Version ")) + QString::number(version);
    if (english)
        run.info3 = positionMode == 1 ? QStringLiteral("variable frame") : QStringLiteral("steady frame");
    else
        run.info3 = positionMode == 1 ? QStringLiteral("Variabler Rahmen") : QStringLiteral("Fester Rahmen");

    // Conflict versions are slower and give more wrong answers.
    const bool conflict = version >= 3;
    std::lognormal_distribution<double> speed(conflict ? 6.75 : 6.5, 0.3); // median about 860 / 670 ms
    run.trialCount = trialCount;
    for (int i = 0; i < trialCount; ++i) {
        TrialRecord &t = run.trials[i];
        t.correctValue = pick(1, 4);
        // Adding 0 to 2 before the modulo cannot land on the correct value: for 4 it gives 1, 2 or
        // 3.
        t.otherValue = conflict ? 1 + (t.correctValue + pick(0, 2)) % 4 : t.correctValue;
        const int roll = pick(0, 999);
        const int rt = int(speed(rng));
        // One roll of 0 to 999 picks the outcome: 5 time out, the next 10 are anticipations, then
        // come wrong answers up to 110 or 50. Otherwise a drawn time at or over the limit also
        // counts as a timeout.
        if (roll < 5 || rt >= timeLimit) { // no answer in time
            t.givenValue = 0;
            t.reactionTimeMs = timeLimit;
        } else if (roll < 15) { // anticipation
            t.givenValue = pick(1, 4);
            t.reactionTimeMs = pick(20, 80);
        } else if (roll < (conflict ? 110 : 50)) { // wrong, often the distractor
            t.givenValue = conflict && pick(0, 1) ? t.otherValue : 1 + (t.correctValue + pick(0, 2)) % 4;
            t.reactionTimeMs = rt;
        } else {
            t.givenValue = t.correctValue;
            t.reactionTimeMs = rt;
        }
    }
    return run;
}

} // namespace

QByteArray generateUserFile(int runCount, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    QByteArray out;
    QDate day(2003, 11, 5);
    int minute = 9 * 60;
    for (int i = 0; i < runCount; ++i) {
        if (std::uniform_int_distribution<int>(0, 3)(rng) == 0) { // a new training day
            day = day.addDays(std::uniform_int_distribution<int>(1, 3)(rng));
            minute = std::uniform_int_distribution<int>(8 * 60, 16 * 60)(rng);
        }
        // The cap keeps the time within the day; runs that reach it share 23.59 until the day
        // changes.
        minute = std::min(minute + std::uniform_int_distribution<int>(3, 15)(rng), 23 * 60 + 59);
        out += runBlockBytes(randomRun(rng, day, minute));
    }
    return out;
}

bool writeUserFile(const QString &path, int runCount, std::uint32_t seed)
{
    const QByteArray bytes = generateUserFile(runCount, seed);
    QFile file(path);
    // Flushing here lets a failure to write buffered bytes show in the result, which closing in
    // the destructor would not.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}
