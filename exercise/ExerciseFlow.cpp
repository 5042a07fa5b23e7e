/*
 * Leads through one exercise: settings, instructions, run screen, then statistics. Each window
 * must end with 1 for the next to open. Leaving the settings or instructions returns 2; after that
 * the run screen's own result is returned.
 */
#include "exercise/ExerciseFlow.h"

#include "exercise/TBeschreibungDialog.h"
#include "exercise/TDurchgangDialog.h"
#include "exercise/TParameterDialog.h"
#include "exercise/TrialPlan.h"
#include "platform/WindowSystem.h"
#include "shell/ProgramState.h"
#include "statistics/RunEvaluation.h"
#include "statistics/TEinzelstatistikDialog.h"

namespace {

// The hook starts out empty and is then skipped; when set, it receives the finished screen just
// before exec().
std::function<void(TDurchgangDialog &)> &runScreenHook()
{
    static std::function<void(TDurchgangDialog &)> hook;
    return hook;
}

} // namespace

void setRunScreenHook(std::function<void(TDurchgangDialog &)> hook)
{
    runScreenHook() = std::move(hook);
}

int runExerciseFlow(QWidget *mainWindow, int group)
{
    ProgramState &state = programState();
    TParameterDialog &settingsDialog = parameterDialog(mainWindow);
    if (settingsDialog.exec() != 1)
        return 2;
    state.session.runSettings = settingsDialog.chosenSettings(group);
    const RunSettings settings = state.session.runSettings;

    auto *instructions = new TBeschreibungDialog(settings.group, settings.version, mainWindow);
    platform::prepareTopLevel(instructions);
    const int start = instructions->exec();
    delete instructions;
    if (start != 1)
        return 2;

    auto *screen = new TDurchgangDialog(settings, mainWindow);
    platform::prepareTopLevel(screen);
    screen->setTypeLabel(
        WordTables::at(state.env.words.AttributeNames, attendedAttribute({settings.group, settings.version})));
    if (runScreenHook())
        runScreenHook()(*screen);
    const int result = screen->exec();
    if (result == 1) {
        // The result is reached through the screen's controller, so it must be fetched before the
        // screen is deleted.
        state.session.lastRun = screen->controller().result();
        state.session.runUnsaved = true;
        // The stored run is evaluated in place, before the statistics dialog opens.
        evaluateRun(state.session.lastRun);
    }
    delete screen;
    if (result == 1)
        einzelstatistikDialog().exec();
    return result;
}
