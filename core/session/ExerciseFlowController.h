#pragma once

#include "core/session/ExerciseFlowScreens.h"
#include "core/session/SessionState.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>

// The road of the main screen's exercise buttons: settings, instructions, the run, its
// statistics and saving; also the steps of the single-run statistics button and of opening a
// user. Works on the session it is given and goes through the screens it is given.
class ExerciseFlowController {
    Q_DECLARE_TR_FUNCTIONS(ExerciseFlowController)
public:
    ExerciseFlowController(SessionState &session, const WordTables &words, ExerciseFlowScreens &screens);

    // One exercise of group 1 (Tor1) or 2 (Tor2); the main buttons are hidden throughout and
    // shown again on every way back.
    void exercise(int group);
    // After a finished run: evaluation, statistics dialog, saving.
    void afterRun();
    // Appends lastRun to the current user's file while it is unsaved, asking for a user first
    // when none is open.
    void saveLastRun();
    // The single-run statistics button: lastRun again and the offer to save it, or a message
    // when there is no run.
    void showLastRun();
    // The user selection dialog with the working copies; on "Öffnen" the chosen file becomes
    // the current user and the "opened" message is shown. True when a user was opened.
    bool openUser();
    // The main screen's user button: openUser(), and a newly opened user has no run yet. A run
    // not saved so far is first offered to the opened user's file: Yes appends it, No drops it;
    // when the append fails, its error is shown and the run is kept, still unsaved.
    void openUserFromMainScreen();

    // The "opened" message for a user file name (shown without its last four characters).
    static QString openedText(const QString &userFileName);
    // The question whether the unsaved run goes into the file just opened (named like openedText).
    static QString unsavedRunQuestion(const QString &userFileName);

private:
    // Appends lastRun to the current user's file; on failure says why (the file in use at
    // another workstation, or an error) and the run stays unsaved. True when appended.
    bool appendLastRunOrSayWhy();

    SessionState &m_session;
    const WordTables &m_words;
    ExerciseFlowScreens &m_screens;
};
