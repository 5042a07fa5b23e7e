#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

// What Tavok's command line asks for. Only these arguments are recognised.
struct CommandLine {
    bool windowed = false;         // "win" as first argument: no full-screen switch
    bool debugSize = false;        // "debug W H": a working size other than 1024 x 768
    int debugWidth = 0;
    int debugHeight = 0;
    std::int64_t hostWindow = -1;  // "hwnd=<number>" as second argument
};

// args without the program name.
CommandLine parseCommandLine(const QStringList &args);

struct WorkingSize {
    int width = 1024;
    int height = 768;
    bool clamped = false; // the asked size did not fit on the screen
};

// The working size for the command line on a screen of the given size.
WorkingSize workingSize(const CommandLine &cmd, QSize realScreen);

// The message shown when a "debug" size does not fit (German whatever the language).
QString clampMessage();
