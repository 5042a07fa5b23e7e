#include "app/MainScreenFlows.h"

#include "core/exercise/DialogResult.h"
#include "app/MainScreenViews.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "app/UserHistory.h"
#include "core/files/SafeFile.h"
#include "core/session/ExerciseFlowController.h"

namespace {

// The texts keep the translation contexts they have had, written out where lupdate reads them.
struct OverallText {
    Q_DECLARE_TR_FUNCTIONS(GesamtstatistikbuttonClick)
};

struct OptionsText {
    Q_DECLARE_TR_FUNCTIONS(OptionsSteps)
};

} // namespace

MainScreenFlows::MainScreenFlows(ProgramState &state, MainScreenViews &views, UnsavedRunStore *store)
    : m_state(state)
    , m_views(views)
    , m_store(store)
{
}

void MainScreenFlows::exercise(int group)
{
    ExerciseFlowController(m_state.session, m_state.env.words, m_views, m_store).exercise(group);
}

void MainScreenFlows::user()
{
    ExerciseFlowController(m_state.session, m_state.env.words, m_views, m_store).openUserFromMainScreen();
}

int MainScreenFlows::options()
{
    bool useJoystick = m_state.options.useJoystick == 1;
    const int result = m_views.askOptions(useJoystick, m_state.env.JoystickPresent);
    if (result == DialogResult::Ok)
        m_state.options.useJoystick = useJoystick ? 1 : 0;
    return result;
}

void MainScreenFlows::singleRun()
{
    ExerciseFlowController(m_state.session, m_state.env.words, m_views, m_store).showLastRun();
}

int MainScreenFlows::overallStatistics()
{
    const SessionState &session = m_state.session;
    const QString path = session.UserFolder + session.UserFileName;
    // A link or a FIFO of the user's name (or a folder on the way that is a link) is there, but no
    // file: the list says why it cannot be read.
    if (session.UserFileName.isEmpty()
        || SafeFile::openExisting(path, SafeFile::Access::Read).error().kind == FileError::Missing) {
        //~ message-box 4 ok
        m_views.message(OverallText::tr("Es ist noch kein Benutzer angemeldet."), OverallText::tr("Hinweis"),
                        MessageOptions::ok(4));
        return 0;
    }

    // The list, "Details" and "Graph" read into this history, never into the program's last run.
    const auto history = std::make_shared<UserHistory>(path, session.UserFileName, session.lastRun);
    UserHistory *read = history.get();
    const OverallListFill fill = m_views.fillOverallStatistics(
        history, {[this, read](int n) { runDetails(*read, n); }, [this, read] { progressChart(*read); }});
    if (fill.status == RunFileStatus::Unreadable) {
        m_views.showUnreadableFile(path);
        return 0;
    }
    if (fill.lines == 0) {
        //~ message-box 4 ok
        m_views.message(OverallText::tr("Es liegen noch keine Statistiken für den angemeldeten Benutzer vor."),
                        OverallText::tr("Hinweis"), MessageOptions::ok(4));
        return 0;
    }
    history->runCountAtOpen = history->runCount;
    return m_views.showOverallStatistics();
}

void MainScreenFlows::runDetails(UserHistory &history, int n)
{
    // A file that has gone or become unreadable since the list was read has no run to show;
    // the figures of whatever run was read before must not stand in for it.
    const RunBlocksRead read = history.readRun(n);
    if (read.status != RunFileStatus::Read) {
        m_views.showUnreadableFile(history.path());
        return;
    }
    m_views.showRunStatistics(read.lastRun);
}

void MainScreenFlows::progressChart(UserHistory &history)
{
    history.runCount = history.runCountAtOpen;
    m_views.showProgressChart(history);
}

void MainScreenFlows::help()
{
    m_views.showHelp();
}

bool MainScreenFlows::mayEnd()
{
    return ExerciseFlowController(m_state.session, m_state.env.words, m_views, m_store).mayEnd();
}

void MainScreenFlows::saveOptionsAtEnd()
{
    const FileError why = SaveOptionen();
    if (!why.failed())
        return;
    m_views.message(OptionsText::tr("Die Einstellungen konnten nicht gespeichert werden.") + u'\n' + why.text(),
                    OptionsText::tr("Hinweis"), MessageOptions::ok(6));
}

void MainScreenFlows::offerLeftBehind()
{
    ExerciseFlowController(m_state.session, m_state.env.words, m_views, m_store).offerLeftBehind();
}
