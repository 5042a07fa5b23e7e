// tavok-stats: reads a Tavok user statistics file without opening a window.
//
//   tavok-stats list FILE [--today] [--english]   the lines of the overall statistics list
//   tavok-stats csv FILE                          every trial of every run as CSV
//
// Exit code 0 on success, 2 for bad arguments or a file that cannot be read, 1 when the
// output cannot be written.

#include "StatsCsv.h"

#include "data/UserStatisticsFile.h"
#include "shell/options/Language.h"
#include "statistics/WordTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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
    std::fprintf(stderr, "usage: tavok-stats list FILE [--today] [--english]\n"
                         "       tavok-stats csv FILE\n");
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
    QStringList args = QCoreApplication::arguments().mid(1);

    if (args.isEmpty())
        return usage(QStringLiteral("no command given"));
    const QString command = args.takeFirst();
    if (command != u"list" && command != u"csv")
        return usage(QStringLiteral("unknown command '%1'").arg(command));

    bool today = false;
    bool english = false;
    QStringList files;
    for (const QString &arg : std::as_const(args)) {
        if (command == u"list" && arg == u"--today")
            today = true;
        else if (command == u"list" && arg == u"--english")
            english = true;
        else if (arg.startsWith(u"--"))
            return usage(QStringLiteral("unknown option '%1' for %2").arg(arg, command));
        else
            files.append(arg);
    }
    if (files.size() != 1)
        return usage(files.isEmpty() ? QStringLiteral("no file given") : QStringLiteral("more than one file given"));

    QFile file(files.first());
    if (!openInput(file))
        return ExitUsage;

    if (english)
        installEnglishTranslators(app);
    const WordTables words = makeWordTables();

    if (command == u"csv") {
        StatsCsvResult result = writeStatsCsv(file, [](const QByteArray &bytes) { return writeOut(bytes); });
        if (!result.written) {
            printError(QStringLiteral("cannot write the output"));
            return ExitOutputFailed;
        }
        if (result.firstDamagedRun > 0)
            printError(QStringLiteral("%1: damaged trial lines from run %2 on (fields read as 0, or more than 200 trials)")
                           .arg(file.fileName())
                           .arg(result.firstDamagedRun));
        return ExitOk;
    }

    file.close(); // the reader opens the file itself, as the program does
    StringListSink list;
    readRunBlocksFile(file.fileName(), 0, today, QString(), words, &list);
    QByteArray out;
    for (const QString &line : std::as_const(list.lines))
        out += line.toUtf8() + '\n';
    if (!writeOut(out)) {
        printError(QStringLiteral("cannot write the output"));
        return ExitOutputFailed;
    }
    return ExitOk;
}
