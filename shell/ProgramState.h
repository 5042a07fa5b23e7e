#pragma once

#include "exercise/RunResult.h"
#include "exercise/RunSettings.h"
#include "shell/options/OptionsRecord.h"
#include "shell/options/WordTables.h"

#include <QString>
#include <cstdint>

enum Language { German = 1, English = 2 };

// Everything that lives for the whole time the program runs.
// Folder paths end with '/'; file paths are joined by plain concatenation.
struct ProgramState {
    QString ProgramFolder;
    QString BasisPfad;
    int Language = German;
    int ScreenWidth = 1024;
    int ScreenHeight = 768;
    // Top-left of the working area on the screen (non-zero only when a full-screen working
    // area is centred on a screen of another shape).
    int WorkingLeft = 0;
    int WorkingTop = 0;
    OptionsRecord options;
    bool JoystickPresent = false;
    std::int64_t HostWindow = -1;
    QString UserFolder;
    QString UserFileName;
    WordTables words;

    RunSettings runSettings;
    RunResult lastRun;
    bool runUnsaved = false;
    int runCount = 0;
    bool todayOnly = false;
    QString DialogFolder;
    QString DialogFileName;

    bool english() const { return Language == English; }
};

// The one program-wide instance.
ProgramState &programState();
