/*
 * Opens the dialogs and exercise screens that the main screen's flows ask for and hands their
 * results back. The instruction and run screens are created for one showing and deleted
 * afterwards, while the other dialogs are borrowed by reference from accessor functions. Values
 * come from the program state or the caller, and what was chosen goes back through reference
 * parameters or into the session. MainScreenActions joins these windows to the flows that call
 * them.
 */
#include "gui/main/MainScreenWindows.h"

#include "core/exercise/DialogResult.h"
#include "app/ProgramState.h"
#include "app/UserHistory.h"
#include "core/exercise/JoystickRouting.h"
#include "core/files/SummaryLineModel.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/exercise/TBeschreibungDialog.h"
#include "gui/exercise/TDurchgangDialog.h"
#include "gui/exercise/TParameterDialog.h"
#include "gui/main/THilfeDialog.h"
#include "gui/main/TOptionenDialog.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "gui/statistics/TFilterDialog.h"
#include "gui/statistics/TGesamtstatistikDialog.h"
#include "gui/users/TBenutzerDialog.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QCheckBox>

namespace {

// The hook is a function-local static, so it exists from its first use whatever the order of
// initialisation. Until one is set it is empty, and runExercise skips it.
std::function<void(TDurchgangDialog &)> &runScreenHook()
{
    static std::function<void(TDurchgangDialog &)> hook;
    return hook;
}

// The current user's name, the words and the data folder, as the statistics windows need them.
StatisticsContext statisticsContext()
{
    const ProgramState &state = programState();
    return {state.session.UserFileName, state.env.words, state.env.BasisPfad};
}

} // namespace

void setRunScreenHook(std::function<void(TDurchgangDialog &)> hook)
{
    runScreenHook() = std::move(hook);
}

MainScreenWindows::MainScreenWindows(QWidget *mainWindow, std::function<void(bool)> setMainButtonsVisible)
    : m_mainWindow(mainWindow)
    , m_setMainButtonsVisible(std::move(setMainButtonsVisible))
{
}

void MainScreenWindows::setMainButtonsVisible(bool visible)
{
    // MainScreenActions may be built without a callback, and calling an empty std::function
    // throws.
    if (m_setMainButtonsVisible)
        m_setMainButtonsVisible(visible);
}

bool MainScreenWindows::askRunSettings(RunSettings &settings)
{
    TParameterDialog &dialog = parameterDialog(m_mainWindow);
    if (dialog.exec() != DialogResult::Ok)
        return false;
    // The old group is read as the argument before the assignment replaces the whole settings.
    // After a cancel the caller's settings are untouched.
    settings = dialog.chosenSettings(settings.group);
    return true;
}

bool MainScreenWindows::showInstructions(const RunSettings &settings)
{
    const ProgramState &state = programState();
    // Created for this run and freed after it; the screen's own reference to it goes with it.
    auto *instructions = new TBeschreibungDialog(
        settings.group, settings.version, joystickUsable(state.env.JoystickPresent, state.options.useJoystick),
        m_mainWindow);
    platform::prepareTopLevel(instructions);
    // The result is copied out because the dialog is deleted before it is compared.
    const int start = instructions->exec();
    delete instructions;
    platform::restoreFullScreen(m_mainWindow);
    return start == DialogResult::Ok;
}

bool MainScreenWindows::runExercise(const RunSettings &settings, const QString &typeLabel, RunResult &finished)
{
    auto *screen = new TDurchgangDialog(settings, programState().env.words, m_mainWindow);
    platform::prepareTopLevel(screen);
    screen->setTypeLabel(typeLabel);
    // The hook runs after the label is set but before exec, which blocks until the screen closes;
    // any later and there would be no run left to follow.
    if (runScreenHook())
        runScreenHook()(*screen);
    // Kept in a member as well, so that runScreenResult can still tell how the screen ended after
    // it is deleted.
    m_runScreenResult = screen->exec();
    // The run has to be copied while the screen exists, since the controller is reached through
    // it. With any other result, finished keeps the value the caller gave it.
    if (m_runScreenResult == DialogResult::Ok)
        finished = screen->controller().result();
    delete screen;
    platform::restoreFullScreen(m_mainWindow);
    return m_runScreenResult == DialogResult::Ok;
}

void MainScreenWindows::showRunStatistics(const RunResult &run)
{
    // Over the overall statistics when it is their "Details" that shows a run.
    einzelstatistikDialog(QApplication::activeModalWidget()).showRun(run, statisticsContext());
}

bool MainScreenWindows::chooseUser()
{
    // The dialog works on copies of the session's working copies and hands them back.
    SessionState &session = programState().session;
    TBenutzerDialog &dialog = benutzerDialog(m_mainWindow);
    dialog.BasisPfad = programState().env.BasisPfad;
    dialog.DialogFolder = session.DialogFolder;
    dialog.DialogFileName = session.DialogFileName;
    const bool opened = dialog.exec() == DialogResult::Ok;
    // Folder and file name are taken back even when the dialog was not confirmed; the return value
    // alone tells whether it ended with Ok. A caller must not read false as "session unchanged".
    session.DialogFolder = dialog.DialogFolder;
    session.DialogFileName = dialog.DialogFileName;
    return opened;
}

MessageAnswer MainScreenWindows::message(const QString &text, const QString &title, MessageOptions options)
{
    return Meldungsfenster(text, title, options);
}

int MainScreenWindows::askOptions(bool &useJoystick, bool joystickPresent)
{
    TOptionenDialog &dialog = optionenDialog(m_mainWindow);
    // The box is set from the caller's value on every call, so a tick left by an earlier,
    // cancelled showing does not come back.
    dialog.Joycheck->setChecked(useJoystick);
    // Without a joystick the choice is shown but cannot be changed; that stays so, since
    // no joystick comes while the program runs.
    if (!joystickPresent)
        dialog.Joycheck->setEnabled(false);
    const int result = dialog.exec();
    // Only a confirmed dialog changes the caller's choice; the result itself is returned in either
    // case.
    if (result == DialogResult::Ok)
        useJoystick = dialog.Joycheck->isChecked();
    return result;
}

void MainScreenWindows::showHelp()
{
    hilfeDialog().exec();
}

OverallListFill MainScreenWindows::fillOverallStatistics(const std::shared_ptr<UserHistory> &history,
                                                         OverallStatisticsLinks links)
{
    TGesamtstatistikDialog &dialog = gesamtstatistikDialog(m_mainWindow);
    // showOverallStatistics passes no data of its own, so the history and links must be handed
    // over here before it is called.
    dialog.hand(history, statisticsContext(), std::move(links));
    // The status is stored first so that the row count below is read after the filling, not before
    // it.
    const RunFileStatus status = dialog.fillList(false);
    return {status, dialog.Lines->rowCount()};
}

int MainScreenWindows::showOverallStatistics()
{
    return gesamtstatistikDialog(m_mainWindow).exec();
}

void MainScreenWindows::showUnreadableFile(const QString &path)
{
    TGesamtstatistikDialog::showUnreadableFile(path);
}

void MainScreenWindows::showProgressChart(UserHistory &history)
{
    filterDialog(&gesamtstatistikDialog()).showChart(history, statisticsContext());
}

MainScreenActions::MainScreenActions(QWidget *mainWindow, std::function<void(bool)> setMainButtonsVisible)
    : windows(mainWindow, std::move(setMainButtonsVisible))
    , flows(programState(), windows, &unsavedRunStore())
{
}
