/*
 * Turns the argument list into a StatsArguments value and supplies the usage text. Parsing goes in
 * stages: help and version first, then the command word, then its options and files, and last the
 * number of files. The first error found fills problem and ends the parse, so a caller has to test
 * problem before using the other fields.
 */
#include "StatsArguments.h"

StatsArguments parseStatsArguments(const QStringList &args)
{
    StatsArguments parsed;
    // The whole list is searched, so "csv --help" gives Help even though no file is named, and
    // --help beats --version when both are present.
    if (args.contains(u"--help") || args.contains(u"-h")) {
        parsed.command = StatsArguments::Command::Help;
        return parsed;
    }
    if (args.contains(u"--version")) {
        parsed.command = StatsArguments::Command::Version;
        return parsed;
    }
    if (args.isEmpty()) {
        parsed.problem = QStringLiteral("no command given");
        return parsed;
    }

    const QString &command = args.first();
    if (command == u"list")
        parsed.command = StatsArguments::Command::List;
    else if (command == u"csv")
        parsed.command = StatsArguments::Command::Csv;
    else if (command == u"summary")
        parsed.command = StatsArguments::Command::Summary;
    else {
        parsed.problem = QStringLiteral("unknown command '%1'").arg(command);
        return parsed;
    }

    // The csv command takes neither --today nor --english; with it they fall through to the
    // unknown option branch.
    const bool readsList = parsed.command != StatsArguments::Command::Csv;
    // Options and files may come in any order after the command. Only a leading "--" marks an
    // option, so an argument such as "-x" is taken as a file name.
    for (const QString &arg : args.mid(1)) {
        if (readsList && arg == u"--today")
            parsed.today = true;
        else if (readsList && arg == u"--english")
            parsed.english = true;
        else if (arg.startsWith(u"--")) {
            parsed.problem = QStringLiteral("unknown option '%1' for %2").arg(arg, command);
            return parsed;
        } else
            parsed.files.append(arg);
    }
    // Reached only with a known command, since help and version returned earlier without needing a
    // file.
    if (parsed.files.isEmpty())
        parsed.problem = QStringLiteral("no file given");
    else if (parsed.command == StatsArguments::Command::List && parsed.files.size() > 1)
        parsed.problem = QStringLiteral("more than one file given (list reads one file; csv and summary read several)");
    return parsed;
}

QByteArray statsUsage()
{
    return "usage: tavok-stats list FILE [--today] [--english]\n"
           "       tavok-stats summary FILE... [--today] [--english]\n"
           "       tavok-stats csv FILE...\n"
           "       tavok-stats --help | --version\n"
           "\n"
           "Reads Tavok user statistics files (<user>.dat) without opening a window.\n"
           "  list      the lines of the overall statistics list of one file, as Tavok shows them\n"
           "  summary   the same lines as CSV with a header row, for one or more files\n"
           "  csv       every trial of every run as CSV with a header row, for one or more files\n"
           "  --today   only the runs saved today\n"
           "  --english English exercise names instead of German\n"
           "CSV is UTF-8 with CR LF line ends; the user column is the file name without \".dat\".\n"
           "Exit status: 0 success, 1 output could not be written, 2 bad arguments or unreadable file.\n";
}
