#pragma once

#include "core/statistics/RunResult.h"
#include "core/exercise/RunSettings.h"
#include "core/exercise/TrialPlan.h"
#include "core/statistics/WordTables.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class RunClock;
class RunView;

enum class RunPhase { Idle, Pause, Stimulus, Feedback, Closed };

// Key codes the run understands.
enum RunKey { KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40 };

constexpr int PauseMs = 700;
constexpr int FeedbackMs = 1000;
constexpr int MinimumKeptTrials = 8;

// One exercise run: shows the trials of the plan one after another, takes the answers,
// measures reaction times, gives feedback and at the end leaves the finished run in result()
// for the caller to keep (the view is closed with 1 then, with 2 when the run was dropped).
// Driven by start, timer ticks, painted notices and key input; it waits for nothing itself,
// so a test can drive it with a manual clock and a recording view. The run's header texts
// are named with words.
class RunController {
public:
    RunController(const RunSettings &settings, const WordTables &words, RunView &view, RunClock &clock);

    // FormShow: builds the plan and starts the first trial's pause.
    void startRun();
    // The tick of the screen's timer, ending the current phase.
    void timerTick();
    // Told by the window once the middle picture is on the screen: the stopwatch starts.
    // `onset` names how the window knows (for the timing log).
    void stimulusPainted(const QString &onset = QStringLiteral("painted"));
    // FormKeyDown: Escape ends the run, the four arrows answer.
    void keyDown(int keyCode);
    // A direction from the keys (37 left, 38 up, 39 right, 40 down) or the joystick. atNs is
    // when the input happened on the run clock (a joystick event's stamp); without it, now.
    // An input stamped before the picture was on screen holds the input instead of answering.
    void directionInput(int keyCode, std::optional<qint64> atNs = std::nullopt);
    // Any key released, or the joystick back in the centre.
    void releaseInput();
    void escape();

    RunPhase phase() const { return m_phase; }
    // The clock's reading at the start of the current phase (for a stimulus: the painted picture).
    qint64 phaseStartNs() const { return m_phaseStartNs; }
    int currentTrial() const { return m_currentTrial; }
    bool answerOpen() const { return m_answerOpen; }
    bool arrowHeld() const { return m_arrowHeld; }
    const TrialPlan &plan() const { return m_plan; }
    const StimulusTable &stimulusTable() const { return m_table; }
    const AnswerArrangement &answers() const { return m_slots; }
    int correctPosition() const { return m_correctPosition; }
    const RunResult &result() const { return m_result; }

private:
    void nextTrial();
    void showTrial();
    void closeTrial();
    void finishRun();
    void hideStimulus();
    void startPhase(RunPhase phase, int ms);
    void logPhaseEnd(qint64 nowNs) const;
    void close(int result);

    RunSettings m_settings;
    WordTables m_words;
    ExerciseType m_type;
    RunView &m_view;
    RunClock &m_clock;

    StimulusTable m_table{};
    TrialPlan m_plan;
    RunResult m_result;
    AnswerArrangement m_slots{};

    RunPhase m_phase = RunPhase::Idle;
    int m_phaseMs = 0;
    qint64 m_phaseStartNs = 0;
    int m_currentTrial = 0;
    int m_picture = -1;
    int m_correctPosition = 0;
    int m_givenPosition = 0;
    int m_reactionTimeMs = 0;
    bool m_awaitingPaint = false;
    bool m_answerOpen = false;
    bool m_arrowHeld = false;
    qint64 m_stimulusStartNs = 0;
};
