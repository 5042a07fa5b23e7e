// tavok-stats: reads a Tavok user statistics file without opening a window.
//
//   tavok-stats list FILE [--today] [--english]       the lines of the overall statistics list
//   tavok-stats summary FILE... [--today] [--english] the same lines as CSV
//   tavok-stats csv FILE...                           every trial of every run as CSV
//   tavok-stats --help | -h | --version
//
// Exit code 0 on success, 2 for bad arguments or a file that cannot be read, 1 when the
// output cannot be written.

#include "StatsArguments.h"
#include "StatsCsv.h"

#include "core/files/UserStatisticsFile.h"
#include "core/files/Language.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitOutputFailed = 1;
constexpr int ExitUsage = 2;

void printError(const QString &text)
{
    std::fprintf(stderr, "tavok-stats: %s\n", text.toLocal8Bit().constData());
}

int usage(const QString &problem)
{
    printError(problem);
    const QByteArray text = statsUsage();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    return ExitUsage;
}

bool writeOut(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0;
}

// Opens the statistics file, or says why it cannot be read.
bool openInput(QFile &file)
{
    const QFileInfo info(file.fileName());
    if (!info.exists()) {
        printError(QStringLiteral("%1: no such file").arg(file.fileName()));
        return false;
    }
    if (!info.isFile()) {
        printError(QStringLiteral("%1: not a file").arg(file.fileName()));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const StatsArguments args = parseStatsArguments(QCoreApplication::arguments().mid(1));
    if (!args.problem.isEmpty())
        return usage(args.problem);
    if (args.command == StatsArguments::Command::Help)
        return writeOut(statsUsage()) ? ExitOk : ExitOutputFailed;
    if (args.command == StatsArguments::Command::Version)
        return writeOut("tavok-stats " TAVOK_VERSION "\n") ? ExitOk : ExitOutputFailed;

    // Every file is looked at before anything is written.
    for (const QString &path : args.files) {
        QFile file(path);
        if (!openInput(file))
            return ExitUsage;
    }

    if (args.english)
        installEnglishTranslators(app);
    const WordTables words = makeWordTables();

    if (args.command == StatsArguments::Command::Csv) {
        if (!writeOut(statsCsvHeader())) {
            printError(QStringLiteral("cannot write the output"));
            return ExitOutputFailed;
        }
        for (const QString &path : args.files) {
            QFile file(path);
            if (!openInput(file))
                return ExitUsage;
            const StatsCsvResult result =
                writeStatsCsv(file, userOfFile(path), [](const QByteArray &bytes) { return writeOut(bytes); });
            if (!result.written) {
                printError(QStringLiteral("cannot write the output"));
                return ExitOutputFailed;
            }
            if (result.readFailed) {
                printError(QStringLiteral("%1: cannot be read to its end").arg(path));
                return ExitUsage;
            }
            if (result.firstDamagedRun > 0)
                printError(QStringLiteral("%1: damaged trial lines from run %2 on (fields read as 0, or more than 200 trials)")
                               .arg(path)
                               .arg(result.firstDamagedRun));
        }
        return ExitOk;
    }

    // list and summary: the reader opens the file itself, as the program does.
    QByteArray out = args.command == StatsArguments::Command::Summary ? summaryCsvHeader() : QByteArray();
    for (const QString &path : args.files) {
        StringListSink list;
        if (readRunBlocksFile(path, RunBlocksQuery::list(args.today), words, &list).status != RunFileStatus::Read) {
            printError(QStringLiteral("%1: cannot be read").arg(path));
            return ExitUsage;
        }
        if (args.command == StatsArguments::Command::Summary) {
            out += summaryCsvRows(userOfFile(path), list.lines);
        } else {
            for (const QString &line : std::as_const(list.lines))
                out += line.toUtf8() + '\n';
        }
    }
    if (!writeOut(out)) {
        printError(QStringLiteral("cannot write the output"));
        return ExitOutputFailed;
    }
    return ExitOk;
}
