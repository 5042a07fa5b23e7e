#pragma once

#include "core/session/ExerciseFlowScreens.h"

#include <functional>

class QWidget;
class TDurchgangDialog;

// The windows of the exercise flow, shown over the main window.
class ExerciseFlowWindows : public ExerciseFlowScreens {
public:
    ExerciseFlowWindows(QWidget *mainWindow, std::function<void(bool)> setMainButtonsVisible);

    void setMainButtonsVisible(bool visible) override;
    bool askRunSettings(RunSettings &settings) override;
    bool showInstructions(const RunSettings &settings) override;
    bool runExercise(const RunSettings &settings, const QString &typeLabel, RunResult &finished) override;
    void showRunStatistics() override;
    bool chooseUser() override;
    int message(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount) override;

    // The result of the last run screen shown: 1 a run was produced, 2 it was dropped; 0 before.
    int runScreenResult() const { return m_runScreenResult; }

private:
    QWidget *m_mainWindow;
    std::function<void(bool)> m_setMainButtonsVisible;
    int m_runScreenResult = 0;
};

// The main screen's steps on the program's session, with the real windows.
// One exercise of the given group (1 or 2). Returns when the participant is back on the main
// screen, with the run screen's result: 1 a run was produced (it is lastRun now), 2 the run was
// dropped, 0 no run screen was shown.
int runExerciseFlow(QWidget *mainWindow, int group, std::function<void(bool)> setMainButtonsVisible = {});
// The single-run statistics button.
void showLastRunFromMainScreen(QWidget *mainWindow);
// The user button.
void openUserFromMainScreen(QWidget *mainWindow);
// Before the program ends (Ende, Escape, the window manager's close): every unsaved run is
// saved or dropped; false when the program is to stay open.
bool mayEndProgram(QWidget *mainWindow);
// Once the main screen is up: the runs an earlier start left unsaved are offered.
void offerLeftBehindRuns(QWidget *mainWindow);

// For tests: called with every run screen the flow opens, just before it is shown, so a test
// can follow its signals and give it keys without watching for the window.
void setRunScreenHook(std::function<void(TDurchgangDialog &)> hook);
