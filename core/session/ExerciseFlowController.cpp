#include "core/session/ExerciseFlowController.h"

#include "core/files/FileIdentity.h"
#include "core/files/UserDirectory.h"
#include "core/exercise/TrialPlan.h"
#include "core/statistics/RunEvaluation.h"

namespace {

// Hides the main buttons for its lifetime.
class HiddenMainButtons {
public:
    explicit HiddenMainButtons(ExerciseFlowScreens &screens) : m_screens(screens)
    {
        m_screens.setMainButtonsVisible(false);
    }
    ~HiddenMainButtons() { m_screens.setMainButtonsVisible(true); }
    HiddenMainButtons(const HiddenMainButtons &) = delete;
    HiddenMainButtons &operator=(const HiddenMainButtons &) = delete;

private:
    ExerciseFlowScreens &m_screens;
};

} // namespace

ExerciseFlowController::ExerciseFlowController(SessionState &session, const WordTables &words,
                                               ExerciseFlowScreens &screens, UnsavedRunStore *store)
    : m_session(session)
    , m_words(words)
    , m_screens(screens)
    , m_kept(session, words, screens, store, [this] { return openUser(); })
{
}

void ExerciseFlowController::exercise(int group)
{
    HiddenMainButtons hidden(m_screens);

    RunSettings chosen = m_session.runSettings;
    chosen.group = group;
    if (!m_screens.askRunSettings(chosen))
        return;
    chosen.group = group;
    m_session.runSettings = chosen;

    if (!m_screens.showInstructions(chosen))
        return;

    const QString typeLabel =
        WordTables::at(m_words.AttributeNames, attendedAttribute({chosen.group, chosen.version}));
    RunResult finished;
    if (!m_screens.runExercise(chosen, typeLabel, finished))
        return;
    // The finished run is the one the program keeps, not yet in any file.
    m_kept.keepFinished(finished);
    afterRun();
}

void ExerciseFlowController::afterRun()
{
    evaluateRun(m_session.lastRun);
    m_screens.showRunStatistics(m_session.lastRun);
    saveLastRun();
}

void ExerciseFlowController::saveLastRun()
{
    bool chosenForIt = false;
    if (m_session.UserFileName.isEmpty()) {
        const MessageAnswer answer = m_screens.message(
            //~ message-box 8 yes-no
            tr("Es ist noch kein Benutzer angemeldet. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen, "
               "damit die Daten gespeichert werden können?"),
            QStringLiteral("info"), MessageOptions::question(8));
        if (answer == MessageAnswer::Yes)
            chosenForIt = openUser();
    }
    if (m_session.UserFileName.isEmpty() || !m_session.runUnsaved)
        return;
    m_kept.saveLastRun(chosenForIt);
}

void ExerciseFlowController::showLastRun()
{
    if (m_session.lastRun.trialCount < 1) {
        //~ message-box 4 ok
        m_screens.message(tr("Der aktuelle Benutzer hat noch keinen Durchgang absolviert."), tr("Hinweis"),
                          MessageOptions::ok(4));
    } else {
        m_screens.showRunStatistics(m_session.lastRun);
        saveLastRun();
    }
    m_kept.offerEarlier(KeptRuns::Occasion::Retry);
}

bool ExerciseFlowController::openUser()
{
    m_session.DialogFolder = m_session.UserFolder;
    m_session.DialogFileName = m_session.UserFileName;
    if (!m_screens.chooseUser())
        return false;
    m_session.UserFolder = m_session.DialogFolder;
    m_session.UserFileName = m_session.DialogFileName;
    // What the file is now: a run of this user goes into this file and no other.
    m_session.UserIdentity = fileIdentity(m_session.UserFolder + m_session.UserFileName);
    m_screens.message(openedText(m_session.UserFileName), tr("Hinweis"), MessageOptions::ok(6));
    return true;
}

void ExerciseFlowController::openUserFromMainScreen()
{
    if (!openUser())
        return;
    // A run that was never saved stays the run of the user it was made for; it is asked about
    // by name, never saved into the file just opened unless it belonged to nobody.
    m_kept.setLastRunAside();
    m_session.lastRun.trialCount = 0;
    m_kept.offerEarlier(KeptRuns::Occasion::Opening);
}

bool ExerciseFlowController::mayEnd()
{
    return m_kept.offerEarlier(KeptRuns::Occasion::End);
}

void ExerciseFlowController::offerLeftBehind()
{
    m_kept.takeLeftBehind();
    m_kept.offerEarlier(KeptRuns::Occasion::Start);
}

QString ExerciseFlowController::openedText(const QString &userFileName)
{
    //~ message-box 6 ok name
    return tr("Die Datei \"%1\" wurde geöffnet.").arg(UserDirectory::userName(userFileName));
}
