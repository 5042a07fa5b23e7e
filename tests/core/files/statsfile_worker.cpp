// A helper of the concurrency tests, started as several processes at once: it appends runs to a
// user file, reads the file over and over, lists its blocks, or writes and uses the print table,
// each through the program's own code (appendRunBlock, the reader, PrintTable::writeAndUse).
//
//   statsfile_worker append FILE WRITER COUNT [big]   appends runs 0..COUNT-1 of WRITER; prints
//                                                      "ok WRITER I" once append I returned 0;
//                                                      retries while the file is in use
//   statsfile_worker read FILE STOPFILE               reads the file until STOPFILE exists;
//                                                      prints "error ..." for any data error or
//                                                      any block that differs from its writer's run
//   statsfile_worker dump FILE                        one line per block: "WRITER I ok|differs
//                                                      TRIALS RTSUM", then "blocks N dataerror D"
//   statsfile_worker append-cut FILE WRITER BYTES     appends one big run of WRITER with the file
//                                                      size limited to BYTES more than now: the
//                                                      system ends the process in the middle of
//                                                      its write, as a kill would
//   statsfile_worker print FOLDER NAME COUNT          writes the print table of user NAME and reads
//                                                      it back COUNT times; "error ..." when it held
//                                                      another user's lines
//
// The run of writer W, number I, is always the same: its trial count, values and header texts
// follow from W and I, info 4 and info 5 carry "wW" and "iI".

#include "core/files/PrintTable.h"
#include "core/files/UserStatisticsFile.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

#include <sys/resource.h>

namespace {

RunResult runOf(int writer, int number, bool big)
{
    quint32 state = quint32(writer) * 2654435761u + quint32(number) * 40503u + 17u;
    auto next = [&state](quint32 range) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % range);
    };
    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    run.svdate = QStringLiteral("%1.%2.2026").arg(1 + next(28), 2, 10, QLatin1Char('0')).arg(1 + next(12), 2, 10, QLatin1Char('0'));
    run.svtime = QStringLiteral("%1.%2").arg(next(24), 2, 10, QLatin1Char('0')).arg(next(60), 2, 10, QLatin1Char('0'));
    const int group = 1 + next(2);
    const int version = 1 + next(4);
    run.prtkey = QStringLiteral("T-%1%2%3").arg(group).arg(version).arg(1 + next(2));
    run.info1 = group == 1 ? QStringLiteral("Farbe/Wort") : QStringLiteral("Zahl/Anzahl");
    run.info2 = QStringLiteral("Version %1").arg(version);
    run.info3 = QStringLiteral("Fester Rahmen");
    run.info4 = QStringLiteral("w%1").arg(writer);
    run.info5 = QStringLiteral("i%1").arg(number);
    run.trialCount = big ? MaxTrials : (number * 37 + writer * 11) % (MaxTrials + 1);
    for (int t = 0; t < run.trialCount; ++t)
        run.trials[t] = {1 + next(4), next(5), next(5001), 1 + next(4)};
    return run;
}

bool sameRun(const RunResult &a, const RunResult &b)
{
    if (a.prname != b.prname || a.svdate != b.svdate || a.svtime != b.svtime || a.prtkey != b.prtkey
        || a.info1 != b.info1 || a.info2 != b.info2 || a.info3 != b.info3 || a.info4 != b.info4 || a.info5 != b.info5
        || a.trialCount != b.trialCount)
        return false;
    for (int t = 0; t < a.trialCount; ++t) {
        if (!(a.trials[t] == b.trials[t]))
            return false;
    }
    return true;
}

// The writer and number a block names, and whether it is exactly that writer's run (of either size).
struct Identity {
    int writer = -1;
    int number = -1;
    bool whole = false;
};

Identity identify(const RunResult &run)
{
    Identity id;
    bool writerOk = false;
    bool numberOk = false;
    if (run.info4.startsWith(u'w'))
        id.writer = run.info4.mid(1).toInt(&writerOk);
    if (run.info5.startsWith(u'i'))
        id.number = run.info5.mid(1).toInt(&numberOk);
    id.whole = writerOk && numberOk
               && (sameRun(run, runOf(id.writer, id.number, false)) || sameRun(run, runOf(id.writer, id.number, true)));
    return id;
}

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int append(const QString &path, int writer, int count, bool big)
{
    for (int i = 0; i < count; ++i) {
        const RunResult run = runOf(writer, i, big);
        for (;;) {
            FileError why;
            const AppendResult result = appendRunBlock(path, run, &why);
            if (result == AppendResult::Appended)
                break;
            if (result != AppendResult::FileInUse) {
                say("fail " + QByteArray::number(writer) + ' ' + QByteArray::number(i) + ' '
                    + QByteArray::number(int(result)) + ' ' + why.text().toUtf8());
                return 1;
            }
            say("busy " + QByteArray::number(writer) + ' ' + QByteArray::number(i));
        }
        say("ok " + QByteArray::number(writer) + ' ' + QByteArray::number(i));
    }
    return 0;
}

// One pass of the reader of the overall list and one of the block reader; the errors met.
QList<QByteArray> readOnce(const QString &path, const WordTables &words, int *blocks)
{
    QList<QByteArray> errors;
    StringListSink list;
    const RunBlocksRead read = readRunBlocksFile(path, 0, false, QStringLiteral("01.01.2026"), words, &list);
    if (read.status != RunFileStatus::Read) {
        errors.append("error the file cannot be read");
        return errors;
    }
    if (read.dataError)
        errors.append("error data error after " + QByteArray::number(read.runCount) + " blocks");
    for (const QString &line : std::as_const(list.lines)) {
        if (line == dataErrorLine() || line.startsWith(u'-'))
            errors.append("error list line " + line.toUtf8());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors.append("error the file cannot be opened");
        return errors;
    }
    RunBlockReader reader(file);
    RunResult run;
    int count = 0;
    for (;;) {
        const RunBlockReader::Item item = reader.next(run);
        if (item == RunBlockReader::Item::End)
            break;
        if (item == RunBlockReader::Item::StrayLine) {
            errors.append("error a line outside the blocks");
            continue;
        }
        ++count;
        const Identity id = identify(run);
        if (!id.whole)
            errors.append("error block " + QByteArray::number(count) + " (" + run.info4.toUtf8() + ' '
                          + run.info5.toUtf8() + ") differs from its run");
    }
    *blocks = count;
    return errors;
}

int readLoop(const QString &path, const QString &stopFile)
{
    const WordTables words = makeWordTables();
    int passes = 0;
    int most = 0;
    int failures = 0;
    while (!QFileInfo::exists(stopFile)) {
        int blocks = 0;
        const QList<QByteArray> errors = readOnce(path, words, &blocks);
        for (const QByteArray &error : errors)
            say(error);
        failures += int(errors.size());
        most = std::max(most, blocks);
        ++passes;
    }
    say("passes " + QByteArray::number(passes) + " most " + QByteArray::number(most));
    return failures == 0 ? 0 : 1;
}

int dump(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    RunBlockReader reader(file);
    RunResult run;
    int blocks = 0;
    for (;;) {
        const RunBlockReader::Item item = reader.next(run);
        if (item == RunBlockReader::Item::End)
            break;
        if (item == RunBlockReader::Item::StrayLine) {
            say("stray");
            continue;
        }
        ++blocks;
        const Identity id = identify(run);
        qint64 sum = 0;
        for (int t = 0; t < run.trialCount; ++t)
            sum += run.trials[t].reactionTimeMs;
        say(QByteArray::number(id.writer) + ' ' + QByteArray::number(id.number) + (id.whole ? " ok " : " differs ")
            + QByteArray::number(run.trialCount) + ' ' + QByteArray::number(sum));
    }
    say("blocks " + QByteArray::number(blocks) + " dataerror " + QByteArray::number(reader.dataError() ? 1 : 0)
        + " unfinished " + QByteArray::number(reader.unfinishedBlock() ? 1 : 0));
    return 0;
}

int printLoop(const QString &folder, const QString &name, int count)
{
    const QString table = folder + QLatin1Char('/') + PrintTable::fileName();
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines.append(QStringLiteral("%1;01.01.2026;%2;40;38;%3;12;2;0").arg(i).arg(name).arg(500 + i));
    int failures = 0;
    int inUse = 0;
    for (int n = 0; n < count; ++n) {
        QList<PrintTable::Record> printed;
        const PrintTable::Result made = PrintTable::writeAndUse(table, lines, QDate(2026, 1, 1), [&] {
            printed = PrintTable::read(table);
        });
        if (made == PrintTable::InUse) {
            ++inUse;
            continue;
        }
        bool own = made == PrintTable::Created && printed.size() == lines.size();
        for (const PrintTable::Record &record : std::as_const(printed))
            own = own && record[1] == name;
        if (!own) {
            ++failures;
            say("error print " + QByteArray::number(n) + " result " + QByteArray::number(int(made)) + " records "
                + QByteArray::number(printed.size()) + (printed.isEmpty() ? QByteArray() : " first " + printed[0][1].toUtf8()));
        }
    }
    say("printed " + QByteArray::number(count - inUse) + " inuse " + QByteArray::number(inUse));
    return failures == 0 ? 0 : 1;
}

int appendCut(const QString &path, int writer, qint64 bytes)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(QFileInfo(path).size() + bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    return append(path, writer, 1, true);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    if (mode == u"append" && args.size() >= 5)
        return append(args[2], args[3].toInt(), args[4].toInt(), args.value(5) == u"big");
    if (mode == u"append-cut" && args.size() == 5)
        return appendCut(args[2], args[3].toInt(), args[4].toLongLong());
    if (mode == u"read" && args.size() == 4)
        return readLoop(args[2], args[3]);
    if (mode == u"dump" && args.size() == 3)
        return dump(args[2]);
    if (mode == u"print" && args.size() == 5)
        return printLoop(args[2], args[3], args[4].toInt());
    std::fputs("usage: see the top of statsfile_worker.cpp\n", stderr);
    return 2;
}
