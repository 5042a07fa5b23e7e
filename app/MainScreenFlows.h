#pragma once

#include <QCoreApplication>

#include <memory>

class MainScreenViews;
class UnsavedRunStore;
class UserHistory;
struct ProgramState;

// The main screen's actions, one method each: what happens between a click on the main screen
// and the screen being back. Each reads the program state, hands the windows (through
// MainScreenViews) the values they show and keeps what they return in the state.
class MainScreenFlows {
    Q_DECLARE_TR_FUNCTIONS(MainScreenFlows)
public:
    // A run that is not saved is kept in a recovery file of store (none without a store).
    MainScreenFlows(ProgramState &state, MainScreenViews &views, UnsavedRunStore *store = nullptr);

    // Tor1, Tor2: settings, instructions, the run of the group (1 or 2), its figures and saving.
    void exercise(int group);
    // Benutzerbutton: the user selection; runs not saved so far are asked about by name.
    void user();
    // Einstellungenbutton: the options dialog on the current choice; on OK the new choice is
    // taken into the options (written at program end). Returns the dialog's result (1 or 2).
    int options();
    // Einzelstatistikbutton: the last run's figures and the offer to save it, or a message.
    void singleRun();
    // Gesamtstatistikbutton: with a user whose file exists and holds runs, the overall
    // statistics on the list of all runs; otherwise a message says why not. The program's
    // last run is the same afterwards. Returns the dialog's result, or 0 when it was not shown.
    int overallStatistics();
    // "Details" in the overall statistics: run n of their file in the single-run dialog, or
    // the message that the file cannot be read.
    void runDetails(UserHistory &history, int n);
    // "Graph" in the overall statistics: the progress chart over the runs listed on opening.
    void progressChart(UserHistory &history);
    // Hilfebutton.
    void help();
    // Before the program ends (Ende, Escape, the window manager's close): every unsaved run is
    // saved or dropped; false when the program is to stay open.
    bool mayEnd();
    // The close steps' writing of the options. When it fails the old file stays and the user
    // is told once, with the entry and why.
    void saveOptionsAtEnd();
    // Once the main screen is up: the runs an earlier start left unsaved are offered.
    void offerLeftBehind();

private:
    ProgramState &m_state;
    MainScreenViews &m_views;
    UnsavedRunStore *m_store;
};
