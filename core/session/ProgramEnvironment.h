#pragma once

#include "core/files/Language.h"
#include "core/statistics/WordTables.h"

#include <QString>
#include <cstdint>

// What start-up fixes once and nothing changes afterwards: folders, language and its word
// tables, the working area, the host window and whether a joystick could be opened.
// Folder paths end with '/'; file paths are joined by plain concatenation.
struct ProgramEnvironment {
    QString ProgramFolder;
    QString BasisPfad;
    // The account's own folder for the recovery files of runs not saved yet (never the data
    // folder, which a practice may share).
    QString RecoveryFolder;
    int Language = German;
    int ScreenWidth = 1024;
    int ScreenHeight = 768;
    // Top-left of the working area on the screen (non-zero only when a full-screen working
    // area is centred on a screen of another shape).
    int WorkingLeft = 0;
    int WorkingTop = 0;
    bool JoystickPresent = false;
    std::int64_t HostWindow = -1;
    // "win": ordinary windows; otherwise the windows covering the screen ask for full screen.
    bool Windowed = false;
    WordTables words;

    bool english() const { return Language == English; }
};
