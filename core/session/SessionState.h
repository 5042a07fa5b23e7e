#pragma once

#include "core/files/FileIdentity.h"
#include "core/files/KeptRun.h"
#include "core/statistics/RunResult.h"
#include "core/exercise/RunSettings.h"

#include <QList>
#include <QString>

// What changes while the program runs: the current user, the settings for the next run, the
// last finished run and the working copies the user selection keeps between its openings.
struct SessionState {
    QString UserFolder;
    QString UserFileName;
    // The identity of the current user's file when it was opened (invalid when not known).
    FileIdentity UserIdentity;

    RunSettings runSettings;
    RunResult lastRun;
    bool runUnsaved = false;
    // Whose run lastRun is (the user open when it finished, or nobody) and its recovery file
    // while it is unsaved.
    RunOwner lastRunOwner;
    QString lastRunRecoveryFile;
    // Runs not saved yet that are no longer lastRun (a newer run finished, another user was
    // opened, or an earlier start left them), oldest first.
    QList<KeptRun> earlierUnsavedRuns;

    // The user selection's working copies: the folder it showed last and the file chosen.
    QString DialogFolder;
    QString DialogFileName;
};
