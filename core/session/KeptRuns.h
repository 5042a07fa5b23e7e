#pragma once

#include "core/session/ExerciseFlowScreens.h"
#include "core/session/SessionState.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>

#include <functional>

class UnsavedRunStore;

// The runs that are not in their owner's file yet. A finished run belongs to the user whose
// file was open when it finished, or to nobody; it is saved into that file only, and a run of
// nobody goes to a user only when the therapist gives it to one. Each is kept in a recovery
// file until it is saved or dropped, and is asked about by name (date, time, type, number of
// trials and owner) whenever another user is opened, at the single-run statistics, before the
// program ends and at the next start.
class KeptRuns {
    Q_DECLARE_TR_FUNCTIONS(KeptRuns)
public:
    // When unsaved runs are asked about.
    enum class Occasion {
        Opening, // another user has just been opened
        Retry,   // the single-run statistics button
        Start,   // runs an earlier start left unsaved
        End,     // the program is about to end
    };

    // openUser shows the user dialog and opens the chosen user (true when one was opened).
    KeptRuns(SessionState &session, const WordTables &words, ExerciseFlowScreens &screens, UnsavedRunStore *store,
             std::function<bool()> openUser);

    // A run that has just finished becomes lastRun: unsaved, owned by the current user (or by
    // nobody) and written to a recovery file. An unsaved lastRun before it joins the earlier ones.
    void keepFinished(const RunResult &run);
    // Appends the unsaved lastRun to its owner's file. A run of nobody goes to the current user
    // when that user was just chosen for it, otherwise after a question naming both. Says why
    // when saving fails; true when saved.
    bool saveLastRun(bool userChosenForIt);
    // An unsaved lastRun joins the earlier unsaved runs (another user is being opened).
    void setLastRunAside();
    // Asks about every earlier unsaved run, oldest first: each is saved into its owner's file,
    // dropped, or kept. At the end of the program also lastRun; false there when the program
    // is to stay open.
    bool offerEarlier(Occasion occasion);
    // The recovery files an earlier start left join the earlier unsaved runs.
    void takeLeftBehind();
    // Whether any run is unsaved (lastRun or an earlier one).
    bool anyUnsaved() const;

    // The questions, for a run and a user file name (shown without its last four characters).
    static QString ownerQuestion(const RunResult &run, const WordTables &words, const QString &ownerFileName);
    static QString giveQuestion(const RunResult &run, const WordTables &words, const QString &userFileName);
    static QString chooseQuestion(const RunResult &run, const WordTables &words);
    static QString dropQuestion(const RunResult &run);
    static QString dropAndEndQuestion(const RunResult &run);
    static QString replacedQuestion(const RunResult &run, const QString &ownerFileName);
    // The note that another workstation holds the file, and the plain save error.
    static QString fileInUseText();
    static QString saveErrorText();

private:
    enum class Outcome { Saved, Dropped, Kept, Stay };

    Outcome offer(KeptRun &kept, Occasion occasion);
    Outcome dropOrKeep(KeptRun &kept, Occasion occasion);
    // Appends run to its owner's file after checking that it is still the file that was open
    // (a replaced file only after a question); says why when that fails.
    bool saveInto(KeptRun &kept);
    // The run now belongs to the current user; its recovery file says so.
    void giveToCurrentUser(KeptRun &kept);
    RunOwner currentUser() const;
    MessageAnswer ask(const QString &question);

    SessionState &m_session;
    const WordTables &m_words;
    ExerciseFlowScreens &m_screens;
    UnsavedRunStore *m_store;
    std::function<bool()> m_openUser;
};
