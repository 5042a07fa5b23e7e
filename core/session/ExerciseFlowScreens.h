#pragma once

#include "core/statistics/RunResult.h"
#include "core/exercise/RunSettings.h"
#include "core/session/MessageOptions.h"

#include <QString>

// The windows the exercise flow goes through, one modal screen after the other. The flow
// decides what comes next; an implementation shows the windows and reports how they ended.
class ExerciseFlowScreens {
public:
    virtual ~ExerciseFlowScreens() = default;

    // The eight buttons of the main screen.
    virtual void setMainButtonsVisible(bool visible) = 0;
    // The settings dialog, opened with `settings`; true on OK with the choices in `settings`.
    virtual bool askRunSettings(RunSettings &settings) = 0;
    // Creates, shows and frees the instruction screen; true when the participant started.
    virtual bool showInstructions(const RunSettings &settings) = 0;
    // Creates the run screen with its type label, shows it and frees it. True when the run was
    // finished, with the run in `finished`; false when it was dropped.
    virtual bool runExercise(const RunSettings &settings, const QString &typeLabel, RunResult &finished) = 0;
    // The single-run statistics dialog on run.
    virtual void showRunStatistics(const RunResult &run) = 0;
    // The user selection dialog on the session's DialogFolder and DialogFileName; true when it
    // ended with "Öffnen".
    virtual bool chooseUser() = 0;
    // The program's message box.
    virtual MessageAnswer message(const QString &text, const QString &title, MessageOptions options) = 0;
};
