#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The command line of tavok-stats, taken apart without touching any file.
struct StatsArguments {
    enum class Command { Help, Version, List, Csv, Summary };

    Command command = Command::Help;
    bool today = false;   // list, summary: only today's runs
    bool english = false; // list, summary: English texts
    QStringList files;
    QString problem; // set for a bad command line; the rest is then meaningless
};

// args without the program name. --help / -h and --version win over everything else.
StatsArguments parseStatsArguments(const QStringList &args);

// The usage text printed by --help (and after a bad command line).
QByteArray statsUsage();
