/*
 * Runs a sequence of trials as a state machine driven by the view's timer, its paint notice and
 * the user's input. nextTrial starts a pause, after which timerTick calls showTrial; the answer
 * time begins only when the view reports through stimulusPainted that the picture is on screen. A
 * direction input or the time limit then leads to closeTrial, which stores the record and starts
 * the feedback phase, and its end leads to the next trial. m_phase, m_answerOpen and m_arrowHeld
 * together decide which events count. A run ends through close(), after finishRun when there is a
 * result to keep.
 */
#include "core/exercise/RunController.h"

#include "core/exercise/DialogResult.h"
#include "core/exercise/RunClock.h"
#include "core/exercise/RunLogging.h"
#include "core/exercise/RunView.h"
#include "core/exercise/Random.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcTiming, "tavok.timing", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRun, "tavok.run", QtInfoMsg)

namespace {

const char *phaseName(RunPhase phase)
{
    switch (phase) {
    case RunPhase::Idle: return "Idle";
    case RunPhase::Pause: return "Pause";
    case RunPhase::Stimulus: return "Stimulus";
    case RunPhase::Feedback: return "Feedback";
    case RunPhase::Closed: return "Closed";
    }
    return "?";
}

// Numbers the answer positions 1 up, 2 left, 3 right, 4 down; 0 means the key is no direction, and
// elsewhere also stands for no answer given.
int positionOfKey(int keyCode)
{
    switch (keyCode) {
    case KeyUp: return 1;
    case KeyLeft: return 2;
    case KeyRight: return 3;
    case KeyDown: return 4;
    default: return 0;
    }
}

// The controller's translation context, written out where lupdate reads it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(RunController)
};

QString header(const QString &text)
{
    return text.left(MaxHeaderLength);
}

} // namespace

RunController::RunController(const RunSettings &settings, const WordTables &words, RunView &view, RunClock &clock)
    : m_settings(settings)
    , m_words(words)
    , m_type{settings.group, settings.version}
    , m_view(view)
    , m_clock(clock)
{
}

// Clears what an earlier run may have left, then fills the table and the plan before the first
// nextTrial, because showTrial reads both.
void RunController::startRun()
{
    m_view.hideAnswers();
    m_arrowHeld = false;
    m_answerOpen = false;
    m_view.stopPhaseTimer();
    hideStimulus();
    m_view.setTimeText(QString());
    m_view.setCountText(QString());
    fillStimulusTable(m_table, m_type);
    m_plan = buildTrialPlan(m_type, m_settings.trialCount);
    m_currentTrial = 0;
    nextTrial();
}

void RunController::hideStimulus()
{
    m_view.hideStimulus();
    // With random positions the answer fields vanish together with the stimulus and come back when
    // showTrial has arranged them anew.
    if (m_settings.positionMode == RandomPositions)
        m_view.hideAnswers();
}

void RunController::startPhase(RunPhase phase, int ms)
{
    m_phase = phase;
    m_phaseMs = ms;
    // Read before the timer is armed, so the duration logged at the end of the phase includes the
    // arming.
    m_phaseStartNs = m_clock.nowNs();
    m_view.startPhaseTimer(ms);
}

void RunController::logPhaseEnd(qint64 nowNs) const
{
    qCDebug(lcTiming).noquote() << QStringLiteral("phase end trial=%1 phase=%2 planned_ms=%3 measured_us=%4 mono_ns=%5")
                                       .arg(m_currentTrial)
                                       .arg(QLatin1String(phaseName(m_phase)))
                                       .arg(m_phaseMs)
                                       .arg((nowNs - m_phaseStartNs) / 1000)
                                       .arg(nowNs);
}

void RunController::nextTrial()
{
    m_view.setTimeText(QString());
    m_view.setBarsVisible(false);
    ++m_currentTrial;
    // Shows the trials still to do, this one included: with 80 trials the first shows 80, the last
    // 1, and the step past the end 0.
    m_view.setCountText(QString::number(m_settings.trialCount + 1 - m_currentTrial));
    // Here the counter stands one beyond the last trial; finishRun relies on that and takes one
    // off.
    if (m_currentTrial > m_settings.trialCount) {
        finishRun();
        close(DialogResult::Ok);
        return;
    }
    hideStimulus();
    startPhase(RunPhase::Pause, PauseMs);
}

void RunController::timerTick()
{
    if (m_phase == RunPhase::Closed || m_phase == RunPhase::Idle)
        return;
    const qint64 now = m_clock.nowNs();
    switch (m_phase) {
    case RunPhase::Pause:
        logPhaseEnd(now);
        // A direction still held adds another full pause, so no stimulus appears until a pause
        // ends with the input released.
        if (m_arrowHeld)
            startPhase(RunPhase::Pause, PauseMs);
        else
            showTrial();
        break;
    case RunPhase::Stimulus:
        // A tick that arrives before the stimulus is painted, or after it was answered, must not
        // close the trial.
        if (!m_answerOpen)
            break;
        logPhaseEnd(now);
        // A reaction time equal to the limit is what closeTrial takes as no answer.
        m_reactionTimeMs = m_settings.timeLimitMs;
        m_givenPosition = 0;
        closeTrial();
        break;
    case RunPhase::Feedback:
        logPhaseEnd(now);
        nextTrial();
        break;
    default:
        break;
    }
}

void RunController::showTrial()
{
    m_slots = arrangeAnswers(m_settings.group, m_settings.positionMode);
    m_view.showAnswers(m_slots);
    // Trials count from 1, the plan from 0.
    m_picture = m_plan.at(m_currentTrial - 1);
    m_correctPosition = positionOfValue(m_slots, m_table[m_picture].targetValue);
    m_givenPosition = 0;
    // Phase and paint flag are set before the view is called, so a paint reported from within
    // showStimulus is already accepted. No time limit runs until then.
    m_phase = RunPhase::Stimulus;
    m_awaitingPaint = true;
    m_view.showStimulus(m_picture);
}

void RunController::stimulusPainted(const QString &onset)
{
    // Accepts the first paint of a trial only; a later repaint of the same picture must not
    // restart the reaction time.
    if (!m_awaitingPaint || m_phase != RunPhase::Stimulus)
        return;
    m_awaitingPaint = false;
    m_stimulusStartNs = m_clock.nowNs();
    m_answerOpen = true;
    qCDebug(lcTiming).noquote() << QStringLiteral("stimulus painted trial=%1 picture=%2 mono_ns=%3 onset=%4")
                                       .arg(m_currentTrial)
                                       .arg(m_picture)
                                       .arg(m_stimulusStartNs)
                                       .arg(onset);
    // Set by hand rather than through startPhase, which would read the clock again: phase and
    // reaction time thus share one starting moment.
    m_phaseMs = m_settings.timeLimitMs;
    m_phaseStartNs = m_stimulusStartNs;
    m_view.startPhaseTimer(m_settings.timeLimitMs);
}

void RunController::keyDown(int keyCode)
{
    if (keyCode == KeyEscape)
        escape();
    else
        directionInput(keyCode);
}

void RunController::directionInput(int keyCode, std::optional<qint64> atNs)
{
    if (m_phase == RunPhase::Closed || m_phase == RunPhase::Idle)
        return;
    const int position = positionOfKey(keyCode);
    if (position == 0)
        return;
    // A direction given too early is no answer, but it is remembered as held: it must be released
    // before one can count, and it prolongs the pause.
    if (!m_answerOpen) {
        m_arrowHeld = true;
        return;
    }
    // Ignores the repeats of a held key and a second direction pressed before the release.
    if (m_arrowHeld)
        return;
    // The caller's own time for the input, when given, takes precedence over the moment this
    // handler runs.
    const qint64 now = atNs.value_or(m_clock.nowNs());
    m_arrowHeld = true;
    // An input stamped before the stimulus was painted cannot answer it. It stays marked as held,
    // so a new press is needed after release.
    if (now < m_stimulusStartNs)
        return;
    m_answerOpen = false;
    m_view.stopPhaseTimer();
    const qint64 elapsedNs = now - m_stimulusStartNs;
    // Whole milliseconds, cut off rather than rounded; the cap leaves room for the 0 to 4 added
    // below without overflowing int.
    const int elapsedMs = int(std::min<qint64>(elapsedNs / 1000000, std::numeric_limits<int>::max() - 5));
    const int added = randomInt(5);
    // The sum can reach the limit although the key came in time: with a limit of 2000, 1998 + 3 =
    // 2001 is closed as no answer.
    m_reactionTimeMs = elapsedMs + added;
    m_givenPosition = position;
    qCDebug(lcTiming).noquote() << QStringLiteral("answer received trial=%1 key=%2 elapsed_us=%3 added_ms=%4 rt_ms=%5 mono_ns=%6")
                                       .arg(m_currentTrial)
                                       .arg(keyCode)
                                       .arg(elapsedNs / 1000)
                                       .arg(added)
                                       .arg(m_reactionTimeMs)
                                       .arg(now);
    logPhaseEnd(now);
    closeTrial();
}

void RunController::releaseInput()
{
    m_arrowHeld = false;
}

void RunController::closeTrial()
{
    m_answerOpen = false;
    // Both ways of ending a trial pass here, so a record never holds a time above the limit, and a
    // time at the limit always goes with no given position.
    if (m_reactionTimeMs >= m_settings.timeLimitMs) {
        m_reactionTimeMs = m_settings.timeLimitMs;
        m_givenPosition = 0;
    } else {
        m_view.setTimeText(QString::number(m_reactionTimeMs));
    }
    m_view.hideMiddle();
    if (m_givenPosition != 0)
        m_view.showDisplaced(m_givenPosition, m_picture);

    TrialRecord &record = m_result.trials[m_currentTrial - 1];
    // Positions count from 1, the slots from 0.
    record.correctValue = m_slots[m_correctPosition - 1].value;
    record.givenValue = m_givenPosition != 0 ? m_slots[m_givenPosition - 1].value : 0;
    record.reactionTimeMs = m_reactionTimeMs;
    record.otherValue = m_table[m_picture].otherValue;

    // A missing answer has position 0, which differs from the correct one, so it gets the error
    // feedback too.
    if (m_givenPosition != m_correctPosition) {
        if (m_settings.feedbackMode == OpticalFeedback)
            m_view.setBarsVisible(true);
        else
            m_view.playErrorSound();
    }
    startPhase(RunPhase::Feedback, FeedbackMs);
}

void RunController::escape()
{
    if (m_phase == RunPhase::Closed || m_phase == RunPhase::Idle)
        return;
    m_view.stopPhaseTimer();
    // The trial under way does not count, not even during its feedback: Escape in trial 5 leaves 4
    // completed.
    if (m_currentTrial - 1 < MinimumKeptTrials) {
        // Closed before the message is shown, so that ticks and keys arriving while it is up are
        // ignored.
        m_phase = RunPhase::Closed;
        m_answerOpen = false;
        m_view.showEscapeMessage(
            //~ message-box 4 ok
            Text::tr("Eine statistische Auswertung erfolgt erst, wenn mindestens 8 Durchgänge durchlaufen wurden."),
            Text::tr("Hinweis"));
        close(DialogResult::Cancel);
        return;
    }
    finishRun();
    close(DialogResult::Ok);
}

void RunController::finishRun()
{
    // Both callers arrive with the counter one past the last trial to keep, so this must run once
    // per run: 81 becomes 80 after a full run of 80.
    m_currentTrial -= 1;
    const QDateTime now = m_clock.currentDateTime();
    const WordTables &words = m_words;
    // Group 1 is described by attribute names 1 and 2, the other group by 3 and 4.
    const int firstAttribute = m_settings.group == 1 ? 1 : 3;

    m_result.prname = header(QStringLiteral("T a v o k"));
    m_result.svdate = header(now.toString(QStringLiteral("dd.MM.yyyy")));
    m_result.svtime = header(now.toString(QStringLiteral("hh.mm")));
    m_result.prtkey = header(QStringLiteral("T-%1%2%3").arg(m_settings.group).arg(m_settings.version).arg(m_settings.positionMode));
    m_result.info1 = header(WordTables::at(words.AttributeNames, firstAttribute) + QLatin1Char('/')
                            + WordTables::at(words.AttributeNames, firstAttribute + 1));
    m_result.info2 = header(Text::tr("Version ") + QString::number(m_settings.version));
    m_result.info3 = header(m_settings.positionMode == RandomPositions ? Text::tr("Variabler Rahmen")
                                                                       : Text::tr("Fester Rahmen"));
    m_result.info4.clear();
    m_result.info5.clear();
    m_result.trialCount = m_currentTrial;
    // Empties the records behind the last kept trial, which may hold a trial broken off by Escape
    // or values of an earlier run.
    for (int k = m_currentTrial; k < MaxTrials; ++k)
        m_result.trials[k] = TrialRecord{};

    qCDebug(lcRun).noquote() << QStringLiteral("run finished prtkey=%1 date=%2 time=%3 info1=%4 info2=%5 info3=%6 trials=%7")
                                    .arg(m_result.prtkey, m_result.svdate, m_result.svtime, m_result.info1,
                                         m_result.info2, m_result.info3)
                                    .arg(m_result.trialCount);
    for (int k = 0; k < m_result.trialCount; ++k) {
        const TrialRecord &t = m_result.trials[k];
        qCDebug(lcRun).noquote() << QStringLiteral("trial %1 correct=%2 given=%3 rt_ms=%4 other=%5")
                                        .arg(k + 1)
                                        .arg(t.correctValue)
                                        .arg(t.givenValue)
                                        .arg(t.reactionTimeMs)
                                        .arg(t.otherValue);
    }
}

void RunController::close(int result)
{
    // Set before the view is told, so that a tick or key reaching the controller during or after
    // closeScreen does nothing.
    m_phase = RunPhase::Closed;
    m_answerOpen = false;
    m_view.closeScreen(result);
}
