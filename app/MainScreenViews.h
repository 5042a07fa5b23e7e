#pragma once

#include "core/session/ExerciseFlowScreens.h"
#include "core/files/UserStatisticsFile.h"

#include <functional>
#include <memory>

class UserHistory;

// Where the overall statistics' "Details" (the run of the selected line, by its number) and
// "Graph" lead: back to the flow that opened them.
struct OverallStatisticsLinks {
    std::function<void(int runNumber)> showRun;
    std::function<void()> showChart;
};

// What the overall statistics' list held once filled on opening.
struct OverallListFill {
    RunFileStatus status = RunFileStatus::Missing;
    int lines = 0;
};

// The windows the main screen's flows go through, besides those of the exercise flow. The
// flows decide what comes next and hand each window what it shows; an implementation shows
// the windows and reports how they ended.
class MainScreenViews : public ExerciseFlowScreens {
public:
    // The options dialog with the joystick choice (not changeable without a joystick); its
    // result (a DialogResult), the choice in useJoystick after OK.
    virtual int askOptions(bool &useJoystick, bool joystickPresent) = 0;
    // The help dialog.
    virtual void showHelp() = 0;
    // Hands the overall statistics dialog its history and links and fills its list with all
    // runs, without showing it.
    virtual OverallListFill fillOverallStatistics(const std::shared_ptr<UserHistory> &history,
                                                  OverallStatisticsLinks links) = 0;
    // Shows the filled overall statistics dialog; its result.
    virtual int showOverallStatistics() = 0;
    // The message that the user's file at path cannot be read.
    virtual void showUnreadableFile(const QString &path) = 0;
    // The progress chart of history's runs.
    virtual void showProgressChart(UserHistory &history) = 0;
};
