#pragma once

#include "app/MainScreenFlows.h"
#include "app/MainScreenViews.h"

#include <functional>

class QWidget;
class TDurchgangDialog;

// The real windows of the main screen's flows, shown over the main window. Each is handed the
// values it shows: the run, the user's history, the working copies of the user selection and
// the fixed values of the program's environment.
class MainScreenWindows : public MainScreenViews {
public:
    MainScreenWindows(QWidget *mainWindow, std::function<void(bool)> setMainButtonsVisible);

    void setMainButtonsVisible(bool visible) override;
    bool askRunSettings(RunSettings &settings) override;
    bool showInstructions(const RunSettings &settings) override;
    bool runExercise(const RunSettings &settings, const QString &typeLabel, RunResult &finished) override;
    void showRunStatistics(const RunResult &run) override;
    bool chooseUser() override;
    MessageAnswer message(const QString &text, const QString &title, MessageOptions options) override;
    int askOptions(bool &useJoystick, bool joystickPresent) override;
    void showHelp() override;
    OverallListFill fillOverallStatistics(const std::shared_ptr<UserHistory> &history,
                                          OverallStatisticsLinks links) override;
    int showOverallStatistics() override;
    void showUnreadableFile(const QString &path) override;
    void showProgressChart(UserHistory &history) override;

    // The result of the last run screen shown: 1 a run was produced, 2 it was dropped; 0 before.
    int runScreenResult() const { return m_runScreenResult; }

private:
    QWidget *m_mainWindow;
    std::function<void(bool)> m_setMainButtonsVisible;
    int m_runScreenResult = 0;
};

// The main screen's flows on the program's state with the real windows over mainWindow.
struct MainScreenActions {
    explicit MainScreenActions(QWidget *mainWindow, std::function<void(bool)> setMainButtonsVisible = {});

    MainScreenWindows windows;
    MainScreenFlows flows;
};

// For tests: called with every run screen the flow opens, just before it is shown, so a test
// can follow its signals and give it keys without watching for the window.
void setRunScreenHook(std::function<void(TDurchgangDialog &)> hook);
