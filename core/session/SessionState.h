#pragma once

#include "core/statistics/RunResult.h"
#include "core/exercise/RunSettings.h"

#include <QString>

// What changes while the program runs: the current user, the settings for the next run, the
// last finished run and the working copies the dialogs keep between their openings.
struct SessionState {
    QString UserFolder;
    QString UserFileName;

    RunSettings runSettings;
    RunResult lastRun;
    bool runUnsaved = false;
    int runCount = 0;
    bool todayOnly = false;
    QString DialogFolder;
    QString DialogFileName;
};
