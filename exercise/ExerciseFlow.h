#pragma once

#include "exercise/ExerciseFlowScreens.h"

#include <functional>

class QWidget;

// The windows of the exercise flow, shown over the main window.
class ExerciseFlowWindows : public ExerciseFlowScreens {
public:
    ExerciseFlowWindows(QWidget *mainWindow, std::function<void(bool)> setMainButtonsVisible);

    void setMainButtonsVisible(bool visible) override;
    bool askRunSettings(RunSettings &settings) override;
    bool showInstructions(const RunSettings &settings) override;
    bool runExercise(const RunSettings &settings, const QString &typeLabel) override;
    void showRunStatistics() override;
    bool chooseUser() override;
    int message(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount) override;

private:
    QWidget *m_mainWindow;
    std::function<void(bool)> m_setMainButtonsVisible;
};

// The main screen's steps on the program's session, with the real windows.
// One exercise of the given group (1 or 2); returns when the participant is back on the main screen.
void runExerciseFlow(QWidget *mainWindow, int group, std::function<void(bool)> setMainButtonsVisible = {});
// The single-run statistics button.
void showLastRunFromMainScreen(QWidget *mainWindow);
// The user button.
void openUserFromMainScreen(QWidget *mainWindow);
