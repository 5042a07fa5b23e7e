#include "exercise/ExerciseFlow.h"

#include "exercise/TBeschreibungDialog.h"
#include "exercise/TDurchgangDialog.h"
#include "exercise/TParameterDialog.h"
#include "exercise/TrialPlan.h"
#include "shell/HostWindow.h"
#include "shell/ProgramState.h"
#include "statistics/RunEvaluation.h"

void runExerciseFlow(QWidget *mainWindow, int group)
{
    ProgramState &state = programState();
    TParameterDialog &settingsDialog = parameterDialog(mainWindow);
    if (settingsDialog.exec() != 1)
        return;
    state.session.runSettings = settingsDialog.chosenSettings(group);
    const RunSettings settings = state.session.runSettings;

    auto *instructions = new TBeschreibungDialog(settings.group, settings.version, mainWindow);
    applyHostWindow(instructions);
    const int start = instructions->exec();
    delete instructions;
    if (start != 1)
        return;

    auto *screen = new TDurchgangDialog(settings, mainWindow);
    applyHostWindow(screen);
    screen->setTypeLabel(
        WordTables::at(state.env.words.AttributeNames, attendedAttribute({settings.group, settings.version})));
    const int result = screen->exec();
    delete screen;

    if (result == 1)
        evaluateRun(state.session.lastRun);
}
