/*
 * Reads the arguments by position and derives the working size from them. debugSize, set only when
 * both numbers after "debug" parse, decides whether workingSize looks at debugWidth and
 * debugHeight at all; otherwise the default size stands. Neither step rejects an argument, so
 * unknown ones are passed over silently.
 */
#include "core/startup/CommandLine.h"

namespace {

// Any whole number counts, 0 and negative ones too: they are taken as given.
bool parseWhole(const QString &text, int &value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

} // namespace

CommandLine parseCommandLine(const QStringList &args)
{
    CommandLine cmd;
    if (!args.isEmpty()) {
        cmd.windowed = args.at(0) == QLatin1String("win");
        // A size that is not a whole number leaves the working size alone.
        if (args.at(0) == QLatin1String("debug") && args.size() >= 3)
            cmd.debugSize = parseWhole(args.at(1), cmd.debugWidth) && parseWhole(args.at(2), cmd.debugHeight);
    }
    if (args.size() >= 2 && args.at(1).contains(QLatin1String("hwnd="), Qt::CaseInsensitive)) {
        const QString arg = args.at(1);
        bool ok = false;
        // The number starts after the first '=' of the argument: "hwnd=1234" gives 1234. Text that
        // does not parse keeps the default -1.
        const qlonglong handle = arg.mid(arg.indexOf(QLatin1Char('=')) + 1).trimmed().toLongLong(&ok);
        if (ok)
            cmd.hostWindow = handle;
    }
    return cmd;
}

WorkingSize workingSize(const CommandLine &cmd, QSize realScreen)
{
    WorkingSize size;
    if (!cmd.debugSize)
        return size;
    size.width = cmd.debugWidth;
    size.height = cmd.debugHeight;
    // One side too large replaces both: 1600 x 900 on a 1280 x 1024 screen becomes 1280 x 1024.
    if (realScreen.width() < size.width || realScreen.height() < size.height) {
        size.width = realScreen.width();
        size.height = realScreen.height();
        size.clamped = true;
    }
    return size;
}

QString clampMessage()
{
    return QStringLiteral("Diese Größe ist auf Ihrem System nicht darstellbar. "
                          "Es wird die größtmögliche Darstellung aktiviert!");
}
