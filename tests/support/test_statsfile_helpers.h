/*
 * Prepares input for the statistics file tests and turns trials into runs and back. blockText puts
 * a whole block together in memory from headerLine pieces, and writeBytes brings such bytes to
 * disk. runWith and trialsOf are the two directions between a list of Trial values and a
 * RunResult, so a test can compare both sides with one ==. A fixture that cannot be opened or a
 * file that cannot be written ends the test program through qFatal, while readBytes returns a
 * marker text instead.
 */
#pragma once

// Small helpers shared by the statistics file tests.

#include "core/statistics/RunResult.h"
#include "core/statistics/RunEvaluation.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTest>

namespace statsfile_test {

struct Trial {
    int c, g, t, o;
    bool operator==(const Trial &) const = default;
};

// A fixture file from tests/fixtures/.
inline QByteArray fixture(const char *name)
{
    QFile file(qEnvironmentVariable("TAVOK_TEST_DATA") + QStringLiteral("/fixtures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline QByteArray headerLine(const char *key, const QByteArray &value)
{
    // Padding never cuts: a value longer than 20 bytes makes the line longer, and an empty one
    // still gives 20 spaces.
    return QByteArray(key) + ' ' + value.rightJustified(20, ' ') + "\r\n";
}

// A block as this program writes it, for a run of the given day, key, group name and trials.
inline QByteArray blockText(const QString &date, const QByteArray &prtkey, const QByteArray &info1, const QList<Trial> &trials)
{
    // The version text comes from the fourth byte of the key: T-221 gives "Version 2".
    QByteArray out = headerLine("$ prname", "T a v o k") + headerLine("$ svdate", date.toLatin1()) + headerLine("$ svtime", "14.07")
                     + headerLine("$ prtkey", prtkey) + headerLine("$ info 1", info1)
                     + headerLine("$ info 2", "Version " + prtkey.mid(3, 1)) + headerLine("$ info 3", "Fester Rahmen")
                     + headerLine("$ info 4", "") + headerLine("$ info 5", "");
    for (const Trial &t : trials) {
        for (int v : {t.c, t.g, t.t, t.o})
            out += QByteArray::number(v).rightJustified(10, ' ');
        out += "\r\n";
    }
    return out + "$ eodata \r\n";
}

inline QList<Trial> trialsOf(const RunResult &run)
{
    QList<Trial> out;
    for (int i = 0; i < run.trialCount; ++i)
        out.append({run.trials[i].correctValue, run.trials[i].givenValue, run.trials[i].reactionTimeMs, run.trials[i].otherValue});
    return out;
}

// A run holding just these trials, evaluated.
inline RunResult runWith(const QList<Trial> &trials)
{
    RunResult run;
    run.trialCount = int(trials.size());
    for (int i = 0; i < trials.size(); ++i)
        run.trials[i] = {trials[i].c, trials[i].g, trials[i].t, trials[i].o};
    evaluateRun(run);
    return run;
}

} // namespace statsfile_test

// The macro must stand at global scope, so the namespace is closed before it and opened again
// after it.
Q_DECLARE_METATYPE(statsfile_test::Trial)

namespace statsfile_test {
// QCOMPARE finds this by the namespace of Trial and frees the returned text itself, so it has to
// come from QTest::toString.
inline char *toString(const Trial &t)
{
    return QTest::toString(QStringLiteral("(%1,%2,%3,%4)").arg(t.c).arg(t.g).arg(t.t).arg(t.o));
}
} // namespace statsfile_test
