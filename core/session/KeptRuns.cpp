/*
 * Moves runs between the session and the users' files, asking through the message box before a run
 * changes owner or is dropped. The work is done on a KeptRun copy (run, owner, recovery file
 * name), and the callers write the changed owner and recovery file back to the session, so a
 * failed attempt can be repeated later with what was already decided. Offering goes from a
 * question to giving the run an owner if it has none, then to the append; a refusal leads to the
 * drop question. A recovery file is dropped only after a successful append, a confirmed drop, or
 * once a renewed one exists.
 */
#include "core/session/KeptRuns.h"

#include "core/files/UnsavedRunStore.h"
#include "core/files/UserDirectory.h"
#include "core/files/UserStatisticsFile.h"
#include "core/statistics/RunTypeText.h"

// The session, words and screens are held by reference and must outlive this object. The store may
// be null, so each use of it is guarded; runs are then kept in memory only.
KeptRuns::KeptRuns(SessionState &session, const WordTables &words, ExerciseFlowScreens &screens,
                   UnsavedRunStore *store, std::function<bool()> openUser)
    : m_session(session)
    , m_words(words)
    , m_screens(screens)
    , m_store(store)
    , m_openUser(std::move(openUser))
{
}

RunOwner KeptRuns::currentUser() const
{
    if (m_session.UserFileName.isEmpty())
        return {};
    // The identity is the one recorded when the user was opened, not read afresh, so that saveInto
    // can later notice that the file was replaced in between.
    return {m_session.UserFolder, m_session.UserFileName, m_session.UserIdentity};
}

void KeptRuns::keepFinished(const RunResult &run)
{
    // Must come before lastRun is overwritten, or a previous run that is still unsaved would be
    // lost.
    setLastRunAside();
    m_session.lastRun = run;
    m_session.runUnsaved = true;
    m_session.lastRunOwner = currentUser();
    // On disk at once: a crash or a power cut while its figures are shown must not lose it.
    m_session.lastRunRecoveryFile = m_store ? m_store->keep(run, m_session.lastRunOwner) : QString();
}

// Clears the unsaved flag, owner and recovery file name but leaves lastRun itself as it is; the
// callers then overwrite it or set its trial count to 0. A run without trials is not carried over.
void KeptRuns::setLastRunAside()
{
    if (m_session.runUnsaved && m_session.lastRun.trialCount > 0)
        m_session.earlierUnsavedRuns.append({m_session.lastRun, m_session.lastRunOwner, m_session.lastRunRecoveryFile});
    m_session.runUnsaved = false;
    m_session.lastRunOwner = {};
    m_session.lastRunRecoveryFile.clear();
}

bool KeptRuns::anyUnsaved() const
{
    return !m_session.earlierUnsavedRuns.isEmpty() || (m_session.runUnsaved && m_session.lastRun.trialCount > 0);
}

void KeptRuns::takeLeftBehind()
{
    if (m_store)
        m_session.earlierUnsavedRuns.append(m_store->leftBehind());
}

// Does not look at runUnsaved itself: the caller must have checked it, or a run already saved
// would be appended a second time.
bool KeptRuns::saveLastRun(bool userChosenForIt)
{
    KeptRun kept{m_session.lastRun, m_session.lastRunOwner, m_session.lastRunRecoveryFile};
    if (kept.owner.nobody()) {
        // With no user open there is nobody to give the run to, so it stays unsaved without a
        // question.
        if (m_session.UserFileName.isEmpty()
            || (!userChosenForIt && ask(giveQuestion(kept.run, m_words, m_session.UserFileName)) != MessageAnswer::Yes))
            return false;
        giveToCurrentUser(kept);
    }
    const bool saved = saveInto(kept);
    // Written back even when saving failed: a run that was just given to a user keeps that owner,
    // and the next attempt asks no second time whom it belongs to.
    m_session.lastRunOwner = kept.owner;
    m_session.lastRunRecoveryFile = kept.recoveryFile;
    if (saved)
        m_session.runUnsaved = false;
    return saved;
}

bool KeptRuns::offerEarlier(Occasion occasion)
{
    // The index advances only past runs that stay. With runs A, B, C: A is saved and removed, B
    // moves to index 0 and is offered next; if B is kept, the index becomes 1 and C follows. The
    // user dialog can open inside this loop, so its callback must not change the list.
    for (qsizetype i = 0; i < m_session.earlierUnsavedRuns.size();) {
        KeptRun kept = m_session.earlierUnsavedRuns.at(i);
        const Outcome outcome = offer(kept, occasion);
        if (outcome == Outcome::Saved || outcome == Outcome::Dropped) {
            m_session.earlierUnsavedRuns.removeAt(i);
            continue;
        }
        m_session.earlierUnsavedRuns[i] = kept;
        // Only possible at the end of the program; the remaining runs are not asked about, since
        // the program stays open anyway.
        if (outcome == Outcome::Stay)
            return false;
        ++i;
    }
    // On the other occasions lastRun is left to saveLastRun or has already been set aside.
    if (occasion != Occasion::End || !m_session.runUnsaved || m_session.lastRun.trialCount < 1)
        return true;
    KeptRun last{m_session.lastRun, m_session.lastRunOwner, m_session.lastRunRecoveryFile};
    const Outcome outcome = offer(last, occasion);
    m_session.lastRunOwner = last.owner;
    m_session.lastRunRecoveryFile = last.recoveryFile;
    if (outcome == Outcome::Saved || outcome == Outcome::Dropped)
        m_session.runUnsaved = false;
    return outcome != Outcome::Stay;
}

KeptRuns::Outcome KeptRuns::offer(KeptRun &kept, Occasion occasion)
{
    if (!kept.owner.nobody()) {
        if (ask(ownerQuestion(kept.run, m_words, kept.owner.fileName)) != MessageAnswer::Yes)
            return dropOrKeep(kept, occasion);
        if (saveInto(kept))
            return Outcome::Saved;
        return occasion == Occasion::End ? Outcome::Stay : Outcome::Kept;
    }
    // A run of nobody: to the user just opened after a question naming both, otherwise to a
    // user the therapist chooses for it now.
    if (occasion == Occasion::Opening) {
        if (ask(giveQuestion(kept.run, m_words, m_session.UserFileName)) != MessageAnswer::Yes)
            return dropOrKeep(kept, occasion);
    } else {
        // The user dialog opens only after a Yes; cancelling it counts like a No and leads to the
        // drop question.
        if (ask(chooseQuestion(kept.run, m_words)) != MessageAnswer::Yes || !m_openUser())
            return dropOrKeep(kept, occasion);
    }
    giveToCurrentUser(kept);
    if (saveInto(kept))
        return Outcome::Saved;
    // The run already has its new owner here, so the next offer asks the owner question instead of
    // this one.
    return occasion == Occasion::End ? Outcome::Stay : Outcome::Kept;
}

KeptRuns::Outcome KeptRuns::dropOrKeep(KeptRun &kept, Occasion occasion)
{
    const bool end = occasion == Occasion::End;
    if (ask(end ? dropAndEndQuestion(kept.run) : dropQuestion(kept.run)) != MessageAnswer::Yes)
        return end ? Outcome::Stay : Outcome::Kept;
    if (m_store)
        m_store->drop(kept.recoveryFile);
    kept.recoveryFile.clear();
    return Outcome::Dropped;
}

void KeptRuns::giveToCurrentUser(KeptRun &kept)
{
    kept.owner = currentUser();
    if (!m_store)
        return;
    // The new recovery file first: there is never a moment without one.
    const QString renewed = m_store->keep(kept.run, kept.owner);
    // Without a renewed file the old one stays, so the run is still on disk, though under its
    // former owner; in memory the new owner holds.
    if (renewed.isEmpty())
        return;
    m_store->drop(kept.recoveryFile);
    kept.recoveryFile = renewed;
}

bool KeptRuns::saveInto(KeptRun &kept)
{
    if (kept.owner.identity.valid) {
        // Another file under the owner's name (deleted and made again, a backup put back) may
        // be another patient's: it takes the run only when the therapist says so.
        const FileIdentity now = fileIdentity(kept.owner.path());
        // A file whose identity cannot be read raises no question here; the outcome is left to the
        // append.
        if (now.valid && !(now == kept.owner.identity)) {
            if (ask(replacedQuestion(kept.run, kept.owner.fileName)) != MessageAnswer::Yes)
                return false;
            // The accepted identity replaces the recorded one, because the append compares against
            // it.
            kept.owner.identity = now;
        }
    }
    // The append itself checks the identity again under the file's lock.
    FileError why;
    const AppendResult result = appendRunBlock(kept.owner.path(), kept.run, &why, kept.owner.identity);
    if (result == AppendResult::FileInUse)
        m_screens.message(fileInUseText(), tr("Hinweis"), MessageOptions::ok(6));
    else if (result != AppendResult::Appended) // and which entry stood in the way, when one did
        m_screens.message(why.addedTo(saveErrorText()), tr("Hinweis"),
                          MessageOptions::ok(why.addsToMessages() ? 6 : 4));
    // The recovery file is left in place, so the run can be offered again.
    if (result != AppendResult::Appended)
        return false;
    if (m_store)
        m_store->drop(kept.recoveryFile);
    kept.recoveryFile.clear();
    return true;
}

MessageAnswer KeptRuns::ask(const QString &question)
{
    // The caption is "info" in English, as with the other questions about saving.
    return m_screens.message(question, tr("Hinweis", "caption of a question about saving"),
                             MessageOptions::question(8));
}

// The multi-argument arg() fills all places in one pass: both %5 get the name, and a percent
// sequence inside a name is not replaced again. It takes strings only, hence QString::number.
QString KeptRuns::ownerQuestion(const RunResult &run, const WordTables &words, const QString &ownerFileName)
{
    //~ message-box 8 yes-no date time type count name
    return tr("Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) des Benutzers \"%5\" ist noch nicht gespeichert. "
              "Soll er jetzt in der Datei \"%5\" gespeichert werden?")
        .arg(run.svdate, run.svtime, RunTypeText(run, words), QString::number(run.trialCount),
             UserDirectory::userName(ownerFileName));
}

QString KeptRuns::giveQuestion(const RunResult &run, const WordTables &words, const QString &userFileName)
{
    //~ message-box 8 yes-no date time type count name
    return tr("Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) gehört noch zu keinem Benutzer. Soll er in der "
              "Datei \"%5\" gespeichert werden?")
        .arg(run.svdate, run.svtime, RunTypeText(run, words), QString::number(run.trialCount),
             UserDirectory::userName(userFileName));
}

QString KeptRuns::chooseQuestion(const RunResult &run, const WordTables &words)
{
    //~ message-box 8 yes-no date time type count
    return tr("Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) gehört noch zu keinem Benutzer. Möchten Sie jetzt "
              "einen Benutzer auswählen bzw. anlegen, damit er gespeichert werden kann?")
        .arg(run.svdate, run.svtime, RunTypeText(run, words), QString::number(run.trialCount));
}

QString KeptRuns::dropQuestion(const RunResult &run)
{
    //~ message-box 8 yes-no date time
    return tr("Soll der Durchgang vom %1 um %2 Uhr verworfen werden? Mit \"Nein\" bleibt er erhalten und wird "
              "später wieder angeboten.")
        .arg(run.svdate, run.svtime);
}

QString KeptRuns::dropAndEndQuestion(const RunResult &run)
{
    //~ message-box 8 yes-no date time
    return tr("Soll der Durchgang vom %1 um %2 Uhr verworfen und Tavok beendet werden? Mit \"Nein\" bleibt Tavok "
              "geöffnet.")
        .arg(run.svdate, run.svtime);
}

// Here the name is %1 and the date and time follow, unlike in the questions above; translations
// must keep to these numbers.
QString KeptRuns::replacedQuestion(const RunResult &run, const QString &ownerFileName)
{
    //~ message-box 8 yes-no name date time
    return tr("Die Datei \"%1\" wurde ersetzt oder neu angelegt, seit der Benutzer geöffnet wurde. Soll der "
              "Durchgang vom %2 um %3 Uhr trotzdem in ihr gespeichert werden?")
        .arg(UserDirectory::userName(ownerFileName), run.svdate, run.svtime);
}

QString KeptRuns::fileInUseText()
{
    //~ message-box 6 ok
    return tr("Die Statistik wurde nicht gespeichert: Die Datei des Benutzers wird gerade an einem anderen "
              "Arbeitsplatz geschrieben. Der Durchgang bleibt erhalten; die Einzelstatistik speichert ihn erneut.");
}

QString KeptRuns::saveErrorText()
{
    //~ message-box 4 ok
    return tr("Fehler beim Speichern der Statistik.");
}
