#pragma once

#include "core/session/ExerciseFlowScreens.h"
#include "core/session/KeptRuns.h"
#include "core/session/SessionState.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>

class UnsavedRunStore;

// The road of the main screen's exercise buttons: settings, instructions, the run, its
// statistics and saving; also the steps of the single-run statistics button and of opening a
// user. Works on the session it is given and goes through the screens it is given.
class ExerciseFlowController {
    Q_DECLARE_TR_FUNCTIONS(ExerciseFlowController)
public:
    // A run that is not saved is kept in a recovery file of store (none without a store).
    ExerciseFlowController(SessionState &session, const WordTables &words, ExerciseFlowScreens &screens,
                           UnsavedRunStore *store = nullptr);

    // One exercise of group 1 (Tor1) or 2 (Tor2); the main buttons are hidden throughout and
    // shown again on every way back.
    void exercise(int group);
    // After a finished run: evaluation, statistics dialog, saving.
    void afterRun();
    // Appends lastRun, while it is unsaved, to the file of the user it belongs to. A run of
    // nobody: asks for a user first when none is open, and the user then chosen gets it.
    void saveLastRun();
    // The single-run statistics button: lastRun again and the offer to save it, or a message
    // when there is no run; then every earlier unsaved run is asked about by name.
    void showLastRun();
    // The user selection dialog with the working copies; on "Öffnen" the chosen file becomes
    // the current user and the "opened" message is shown. True when a user was opened.
    bool openUser();
    // The main screen's user button: openUser(), and a newly opened user has no run yet. Runs
    // not saved so far are asked about by name: a run of another user is saved into that
    // user's file or dropped (or kept), never saved into the file just opened; a run of nobody
    // may go to the user just opened.
    void openUserFromMainScreen();
    // Before the program ends: every unsaved run is saved, dropped, or the program stays (false).
    bool mayEnd();
    // At start: the runs an earlier start left unsaved are offered.
    void offerLeftBehind();

    // The "opened" message for a user file name (shown without its last four characters).
    static QString openedText(const QString &userFileName);

private:
    SessionState &m_session;
    const WordTables &m_words;
    ExerciseFlowScreens &m_screens;
    KeptRuns m_kept;
};
