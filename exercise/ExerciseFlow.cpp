#include "exercise/ExerciseFlow.h"

#include "exercise/TDurchgangDialog.h"
#include "exercise/TrialPlan.h"
#include "shell/HostWindow.h"
#include "shell/ProgramState.h"
#include "statistics/RunEvaluation.h"

void runExerciseFlow(QWidget *mainWindow, int group)
{
    ProgramState &state = programState();
    state.session.runSettings.group = group;
    const RunSettings settings = state.session.runSettings;

    auto *screen = new TDurchgangDialog(settings, mainWindow);
    applyHostWindow(screen);
    screen->setTypeLabel(
        WordTables::at(state.env.words.AttributeNames, attendedAttribute({settings.group, settings.version})));
    const int result = screen->exec();
    if (result == 1) {
        state.session.lastRun = screen->controller().result();
        state.session.runUnsaved = true;
        evaluateRun(state.session.lastRun);
    }
    delete screen;
}
