/*
 * Connects the main screen's entry points to ExerciseFlowController and supplies the windows it
 * works with. Each entry point goes through withFlow(), which builds the windows and a controller
 * for that one call around the program-wide session and the store of unsaved runs.
 * ExerciseFlowWindows runs the dialogs modally, and its yes-or-no steps count a dialog result of 1
 * as true.
 */
#include "gui/exercise/ExerciseFlow.h"

#include "gui/users/TBenutzerDialog.h"
#include "core/session/ExerciseFlowController.h"
#include "gui/exercise/TBeschreibungDialog.h"
#include "gui/exercise/TDurchgangDialog.h"
#include "gui/exercise/TParameterDialog.h"
#include "platform/WindowSystem.h"
#include "app/ProgramState.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "gui/common/Meldungsfenster.h"

namespace {

std::function<void(TDurchgangDialog &)> &runScreenHook()
{
    static std::function<void(TDurchgangDialog &)> hook;
    return hook;
}

} // namespace

// An empty function removes the hook, since runExercise() tests it before calling.
void setRunScreenHook(std::function<void(TDurchgangDialog &)> hook)
{
    runScreenHook() = std::move(hook);
}

ExerciseFlowWindows::ExerciseFlowWindows(QWidget *mainWindow, std::function<void(bool)> setMainButtonsVisible)
    : m_mainWindow(mainWindow)
    , m_setMainButtonsVisible(std::move(setMainButtonsVisible))
{
}

// The callback may be empty, as for the entry points that pass {}; calling an empty std::function
// would throw.
void ExerciseFlowWindows::setMainButtonsVisible(bool visible)
{
    if (m_setMainButtonsVisible)
        m_setMainButtonsVisible(visible);
}

// On any result but 1 `settings` stays as the caller passed it; on 1 it becomes the dialog's
// choice for the group it came in with.
bool ExerciseFlowWindows::askRunSettings(RunSettings &settings)
{
    TParameterDialog &dialog = parameterDialog(m_mainWindow);
    if (dialog.exec() != 1)
        return false;
    settings = dialog.chosenSettings(settings.group);
    return true;
}

bool ExerciseFlowWindows::showInstructions(const RunSettings &settings)
{
    // Created for this run and freed after it; the screen's own reference to it goes with it.
    auto *instructions = new TBeschreibungDialog(settings.group, settings.version, m_mainWindow);
    platform::prepareTopLevel(instructions);
    // Kept in a local because the dialog is deleted before the result is compared.
    const int start = instructions->exec();
    delete instructions;
    platform::restoreFullScreen(m_mainWindow);
    return start == 1;
}

bool ExerciseFlowWindows::runExercise(const RunSettings &settings, const QString &typeLabel, RunResult &finished)
{
    auto *screen = new TDurchgangDialog(settings, m_mainWindow);
    platform::prepareTopLevel(screen);
    screen->setTypeLabel(typeLabel);
    if (runScreenHook())
        runScreenHook()(*screen);
    // Kept in a member because withFlow() reads it after the whole step; a second run screen in
    // the same flow overwrites it.
    m_runScreenResult = screen->exec();
    // The run is fetched through the screen, so this has to come before the delete; otherwise
    // `finished` stays untouched.
    if (m_runScreenResult == 1)
        finished = screen->controller().result();
    delete screen;
    platform::restoreFullScreen(m_mainWindow);
    return m_runScreenResult == 1;
}

void ExerciseFlowWindows::showRunStatistics()
{
    einzelstatistikDialog().exec();
}

bool ExerciseFlowWindows::chooseUser()
{
    return benutzerDialog(m_mainWindow).exec() == 1;
}

int ExerciseFlowWindows::message(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount)
{
    return Meldungsfenster(text, title, yesNo, centred, lineCount);
}

namespace {

// The windows are declared before the controller that refers to them and so outlive it. Both end
// with this call, so a step must not keep a reference to the controller.
int withFlow(QWidget *mainWindow, std::function<void(bool)> setMainButtonsVisible,
             const std::function<void(ExerciseFlowController &)> &step)
{
    ProgramState &state = programState();
    ExerciseFlowWindows windows(mainWindow, std::move(setMainButtonsVisible));
    ExerciseFlowController flow(state.session, state.env.words, windows, &unsavedRunStore());
    step(flow);
    return windows.runScreenResult();
}

} // namespace

int runExerciseFlow(QWidget *mainWindow, int group, std::function<void(bool)> setMainButtonsVisible)
{
    return withFlow(mainWindow, std::move(setMainButtonsVisible), [group](ExerciseFlowController &flow) { flow.exercise(group); });
}

void showLastRunFromMainScreen(QWidget *mainWindow)
{
    withFlow(mainWindow, {}, [](ExerciseFlowController &flow) { flow.showLastRun(); });
}

void openUserFromMainScreen(QWidget *mainWindow)
{
    withFlow(mainWindow, {}, [](ExerciseFlowController &flow) { flow.openUserFromMainScreen(); });
}

bool mayEndProgram(QWidget *mainWindow)
{
    bool mayEnd = true;
    // The step runs before withFlow() returns, so the captured local is still alive. The answer
    // comes from mayEnd(), not from the run screen's result, which is ignored here.
    withFlow(mainWindow, {}, [&mayEnd](ExerciseFlowController &flow) { mayEnd = flow.mayEnd(); });
    return mayEnd;
}

void offerLeftBehindRuns(QWidget *mainWindow)
{
    withFlow(mainWindow, {}, [](ExerciseFlowController &flow) { flow.offerLeftBehind(); });
}
