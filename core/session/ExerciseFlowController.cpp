#include "core/session/ExerciseFlowController.h"

#include "core/files/UserStatisticsFile.h"

#include "core/session/LastRunAppend.h"
#include "core/files/UserDirectory.h"
#include "core/exercise/TrialPlan.h"
#include "core/statistics/RunEvaluation.h"

namespace {

constexpr int Yes = 6;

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
                                               ExerciseFlowScreens &screens)
    : m_session(session)
    , m_words(words)
    , m_screens(screens)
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
    m_session.lastRun = finished;
    m_session.runUnsaved = true;
    afterRun();
}

void ExerciseFlowController::afterRun()
{
    evaluateRun(m_session.lastRun);
    m_screens.showRunStatistics();
    saveLastRun();
}

void ExerciseFlowController::saveLastRun()
{
    if (m_session.UserFileName.isEmpty()) {
        const int answer = m_screens.message(
            //~ message-box 8 yes-no
            tr("Es ist noch kein Benutzer angemeldet. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen, "
               "damit die Daten gespeichert werden können?"),
            QStringLiteral("info"), true, true, 8);
        if (answer == Yes)
            openUser();
    }
    if (m_session.UserFileName.isEmpty() || !m_session.runUnsaved)
        return;
    appendLastRunOrSayWhy();
}

bool ExerciseFlowController::appendLastRunOrSayWhy()
{
    FileError why;
    const int result = appendLastRun(m_session, &why);
    if (result == AppendFileInUse)
        //~ message-box 6 ok
        m_screens.message(tr("Die Statistik wurde nicht gespeichert: Die Datei des Benutzers wird gerade an einem "
                             "anderen Arbeitsplatz geschrieben. Der Durchgang bleibt erhalten; die Einzelstatistik "
                             "speichert ihn erneut."),
                          tr("Hinweis"), false, true, 6);
    else if (result != 0) // and which entry stood in the way, when one did
        //~ message-box 4 ok
        m_screens.message(why.addedTo(tr("Fehler beim Speichern der Statistik.")), tr("Hinweis"), false, true,
                          why.addsToMessages() ? 6 : 4);
    return result == 0;
}

void ExerciseFlowController::showLastRun()
{
    if (m_session.lastRun.trialCount < 1) {
        //~ message-box 4 ok
        m_screens.message(tr("Der aktuelle Benutzer hat noch keinen Durchgang absolviert."), tr("Hinweis"), false,
                          true, 4);
        return;
    }
    m_screens.showRunStatistics();
    saveLastRun();
}

bool ExerciseFlowController::openUser()
{
    m_session.DialogFolder = m_session.UserFolder;
    m_session.DialogFileName = m_session.UserFileName;
    if (!m_screens.chooseUser())
        return false;
    m_session.UserFolder = m_session.DialogFolder;
    m_session.UserFileName = m_session.DialogFileName;
    m_screens.message(openedText(m_session.UserFileName), tr("Hinweis"), false, true, 6);
    return true;
}

void ExerciseFlowController::openUserFromMainScreen()
{
    if (!openUser())
        return;
    // A run that was never saved is not dropped without a word: it may go into the file just
    // opened. When that append fails, the run is kept, still unsaved.
    if (m_session.runUnsaved && m_session.lastRun.trialCount > 0) {
        // The caption is "info" in English, as with the other questions about saving.
        const int answer = m_screens.message(unsavedRunQuestion(m_session.UserFileName),
                                             tr("Hinweis", "caption of a question about saving"), true, true, 6);
        if (answer == Yes && !appendLastRunOrSayWhy())
            return;
    }
    m_session.lastRun.trialCount = 0;
}

QString ExerciseFlowController::unsavedRunQuestion(const QString &userFileName)
{
    //~ message-box 6 yes-no name
    return tr("Der letzte Durchgang wurde noch nicht gespeichert. Soll er in der Datei \"%1\" gespeichert werden?")
        .arg(UserDirectory::userName(userFileName));
}

QString ExerciseFlowController::openedText(const QString &userFileName)
{
    //~ message-box 6 ok name
    return tr("Die Datei \"%1\" wurde geöffnet.").arg(UserDirectory::userName(userFileName));
}
