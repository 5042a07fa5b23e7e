// The run controller's trial loop, driven with a manual clock and a recording view.
#include "support/RecordingRunView.h"
#include "support/TestRandom.h"


#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// The defaults are fixed positions, optical feedback and a 3000 ms limit, so tests that pass only
// group, version and trial count can expect 3000 from the stimulus timer. Data tables below also
// pass the modes as plain numbers: position mode 1 is random and 2 fixed, feedback mode 1 is
// optical and 2 acoustic.
RunSettings settingsFor(int group, int version, int trials, int positionMode = FixedPositions,
                        int feedbackMode = OpticalFeedback, int limit = 3000)
{
    RunSettings s;
    s.group = group;
    s.version = version;
    s.trialCount = trials;
    s.positionMode = positionMode;
    s.feedbackMode = feedbackMode;
    s.timeLimitMs = limit;
    return s;
}

// A recognisable earlier result for escape(): its key, its 12 trials and one filled record differ
// from an empty run, so a dropped run that overwrote or cleared lastRun would fail the comparison.
RunResult previousRun()
{
    RunResult run;
    run.prtkey = QStringLiteral("T-242");
    run.trialCount = 12;
    run.trials[0] = {1, 2, 345, 3};
    return run;
}

} // namespace

// Test data columns and QFETCH carry their values through Qt's metatype system, so the two types
// used as columns below are declared to it here.
Q_DECLARE_METATYPE(RunSettings)
Q_DECLARE_METATYPE(RunPhase)

class TestRunController : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Qt Test pairs slots by name: a slot ending in _data fills the table, and the slot without
    // the suffix then runs once per row. Renaming one means renaming the other.
    void fullRun_data();
    void fullRun();
    void answerTiming_data();
    void answerTiming();
    void feedback_data();
    void feedback();
    void heldKeyKeepsNextPictureAway();
    void keyInPauseReleasedInTime();
    void stopwatchStartsWhenPainted();
    void stampedInput_data();
    void stampedInput();
    void otherKeys_data();
    void otherKeys();
    void answerVisibility_data();
    void answerVisibility();
    void escape_data();
    void escape();
    void texts_data();
    void texts();

private:
    // Installing a translator does not hand over ownership, so it is a member: it has to live on
    // after the statement that installs it, until init() or the end of the test object takes it
    // out again.
    QTranslator m_english;
};

// Runs before each test function and each data row. An English row of texts() leaves its
// translator installed, and without this the German texts expected by later rows and by escape()
// would come out in English. Removing a translator that is not installed does no harm.
void TestRunController::init()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TestRunController::fullRun_data()
{
    // The rows cover both position modes, both feedback modes and a limit of 500 ms, which still
    // leaves room for the 439 ms that every answer of fullRun() is recorded with.
    QTest::addColumn<RunSettings>("settings");
    QTest::newRow("4 trials 1/1 fixed") << settingsFor(1, 1, 4);
    QTest::newRow("20 trials 1/3 random") << settingsFor(1, 3, 20, RandomPositions);
    QTest::newRow("200 trials 2/4 random") << settingsFor(2, 4, 200, RandomPositions, AcousticFeedback, 500);
}

// Every trial answered right after 437.6 ms: N kept trials, the count label from N down
// to 1 (0 at the end), phases of 700 ms, the limit and 1000 ms, each record the plan's
// picture's values, and the run becomes lastRun, unsaved.
void TestRunController::fullRun()
{
    QFETCH(RunSettings, settings);
    // The random source comes before the scope that refers to it, and both before the driver.
    // Locals are destroyed in reverse order, so the source outlives its users; keep this order in
    // every test here.
    FixedAdditionRandom random(11, 2);
    ScopedRandomSource scope(random);
    RunDriver run(settings);
    run.controller.startRun();
    QList<int> expectedTimers;
    for (int trial = 1; trial <= settings.trialCount; ++trial) {
        QVERIFY(run.untilStimulus());
        QCOMPARE(run.controller.currentTrial(), trial);
        // The position is asked for anew in each trial, because the right answer changes with the
        // picture. The fixed addition of 2 turns 437.6 ms into 437 + 2 = 439, the time expected in
        // the records below.
        run.answer(keyForPosition(run.controller.correctPosition()), 437.6);
        // Only the feedback is left to expire here, as the answer has already ended the stimulus
        // phase. After the last trial this step closes the screen instead of starting another
        // pause.
        QVERIFY(run.expire());
        expectedTimers << PauseMs << settings.timeLimitMs << FeedbackMs;
    }
    QCOMPARE(run.view.closedWith, 1);
    QCOMPARE(run.controller.phase(), RunPhase::Closed);
    // The complete list is compared, so a pause that is started twice or a timer left over after
    // the last trial fails as well. For 4 trials it holds 12 entries.
    QCOMPARE(run.view.timerStarts, expectedTimers);

    // One empty text comes before the first count. With 4 trials the label therefore receives six
    // texts: empty, 4, 3, 2, 1, 0.
    QStringList counts{QString()};
    for (int left = settings.trialCount; left >= 0; --left)
        counts << QString::number(left);
    QCOMPARE(run.view.countTexts, counts);

    const RunResult &last = run.view.lastRun;
    QVERIFY(run.view.runUnsaved);
    QCOMPARE(last.trialCount, settings.trialCount);
    QCOMPARE(last, run.controller.result());
    const StimulusTable &table = run.controller.stimulusTable();
    for (int k = 0; k < settings.trialCount; ++k) {
        // The plan gives, for each trial in order, an index into the stimulus table. The first two
        // values of the expected record are equal because every answer was right.
        const StimulusEntry entry = table[run.controller.plan()[k]];
        const TrialRecord expected{entry.targetValue, entry.targetValue, 439, entry.otherValue};
        QCOMPARE(last.trials[k], expected);
    }
}

void TestRunController::answerTiming_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("positionMode");
    // The time is a double so that rows can lie between whole milliseconds. The fraction is cut
    // before the addition: 523.9 becomes 523, and with 3 added the record says 526.
    QTest::addColumn<double>("afterMs"); // < 0: no key at all
    QTest::addColumn<int>("addition");
    QTest::addColumn<bool>("rightKey");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("reactionTime");

    QTest::newRow("right in time") << 3000 << 2 << 523.9 << 3 << true << true << 526;
    QTest::newRow("wrong in time, random positions") << 3000 << 1 << 800.2 << 0 << false << true << 800;
    QTest::newRow("cut, not rounded") << 3000 << 2 << 999.999 << 0 << true << true << 999;
    QTest::newRow("addition 4 below the limit") << 3000 << 1 << 2995.0 << 4 << true << true << 2999;
    // The limit itself is already too late: 3000 counts as a timeout, while 2999 in the row above
    // is still an answer.
    QTest::newRow("key exactly at the limit") << 3000 << 2 << 3000.0 << 0 << true << false << 3000;
    // The limit is compared with the time after the addition. 2997.5 is cut to 2997, plus 4 gives
    // 3001, so a key pressed before the limit still ends as a timeout, recorded with the limit of
    // 3000 and not with 3001.
    QTest::newRow("addition reaches the limit") << 3000 << 2 << 2997.5 << 4 << true << false << 3000;
    // The key arrives while the timer has not yet ended the trial. The measured time decides, not
    // the order of events, so 612 + 1 against a limit of 500 is a timeout with 500 in the record.
    QTest::newRow("key after the limit, tick late") << 500 << 1 << 612.0 << 1 << true << false << 500;
    QTest::newRow("short limit, just in time") << 500 << 2 << 499.99 << 0 << false << true << 499;
    QTest::newRow("no key, timer ends the trial") << 3000 << 1 << -1.0 << 0 << true << false << 3000;
}

// The record, the time label and the displaced picture for an answer in time, a key
// at or past the limit (a timeout) and no key at all.
void TestRunController::answerTiming()
{
    QFETCH(int, limit);
    QFETCH(int, positionMode);
    QFETCH(double, afterMs);
    QFETCH(int, addition);
    QFETCH(bool, rightKey);
    QFETCH(bool, answered);
    QFETCH(int, reactionTime);

    FixedAdditionRandom random(3, addition);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(2, 3, 8, positionMode, OpticalFeedback, limit));
    run.controller.startRun();
    QVERIFY(run.untilStimulus());
    const int correct = run.controller.correctPosition();
    // Positions run from 1 to 4. The wrong one is the next in the circle: 1 gives 2, and 4 gives 4
    // % 4 + 1 = 1, so it is in range and never the right one.
    const int position = rightKey ? correct : correct % 4 + 1;
    // Arrangement and picture are read while the stimulus is still up, so that the record can be
    // compared with what was on the screen at the moment of the answer.
    const AnswerArrangement arranged = run.controller.answers();
    const int picture = run.view.middlePicture;

    if (afterMs >= 0)
        run.answer(keyForPosition(position), afterMs);
    else
        QVERIFY(run.expire());

    QCOMPARE(run.controller.phase(), RunPhase::Feedback);
    QCOMPARE(run.view.timerMs, FeedbackMs);
    QVERIFY(!run.view.middleVisible);
    const TrialRecord &record = run.controller.result().trials[0];
    // The right value is checked in two ways: as the answer lying at the right position, and as
    // the target of the picture shown. Positions count from 1 but the arrangement from 0, hence
    // the - 1.
    QCOMPARE(record.correctValue, arranged[correct - 1].value);
    QCOMPARE(record.correctValue, run.controller.stimulusTable()[picture].targetValue);
    QCOMPARE(record.otherValue, run.controller.stimulusTable()[picture].otherValue);
    QCOMPARE(record.reactionTimeMs, reactionTime);
    // For an answer, right or wrong, the label shows the recorded time including the addition, and
    // the picture moves to the chosen position. A timeout has 0 as given value, an empty label and
    // no displaced picture.
    if (answered) {
        QCOMPARE(record.givenValue, arranged[position - 1].value);
        QCOMPARE(run.view.timeText, QString::number(reactionTime));
        QCOMPARE(run.view.displacedPosition, position);
        QCOMPARE(run.view.displacedPicture, picture);
    } else {
        QCOMPARE(record.givenValue, 0);
        QCOMPARE(run.view.timeText, QString());
        QCOMPARE(run.view.displacedPosition, 0);
        QVERIFY(run.view.barsVisible);
    }
}

void TestRunController::feedback_data()
{
    QTest::addColumn<int>("feedbackMode");
    // The rows for wrong and timeout expect the same feedback within each mode; they are separate
    // because one ends the stimulus by a key and the other by the timer.
    QTest::addColumn<int>("outcome"); // 0 right, 1 wrong, 2 timeout
    QTest::addColumn<bool>("bars");
    QTest::addColumn<int>("sounds");
    QTest::newRow("optical right") << 1 << 0 << false << 0;
    QTest::newRow("optical wrong") << 1 << 1 << true << 0;
    QTest::newRow("optical timeout") << 1 << 2 << true << 0;
    QTest::newRow("acoustic right") << 2 << 0 << false << 0;
    QTest::newRow("acoustic wrong") << 2 << 1 << false << 1;
    QTest::newRow("acoustic timeout") << 2 << 2 << false << 1;
}

// Only a wrong or missing answer gets feedback: the red bars for the feedback phase,
// or the error sound once.
void TestRunController::feedback()
{
    QFETCH(int, feedbackMode);
    QFETCH(int, outcome);
    QFETCH(bool, bars);
    QFETCH(int, sounds);
    SeededRandom random(8);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(1, 4, 8, RandomPositions, feedbackMode));
    run.controller.startRun();
    QVERIFY(run.untilStimulus());
    const int correct = run.controller.correctPosition();
    if (outcome == 2)
        QVERIFY(run.expire());
    else
        run.answer(keyForPosition(outcome == 0 ? correct : 5 - correct), 700);
    // With positions 1 to 4, 5 - correct swaps 1 with 4 and 2 with 3, so the wrong key can never
    // hit the right position. The feedback has to be there at once, before any further timer step.
    QCOMPARE(run.view.barsVisible, bars);
    QCOMPARE(run.view.sounds, sounds);
    QVERIFY(run.expire()); // feedback ends
    QVERIFY(!run.view.barsVisible);
    QCOMPARE(run.view.timeText, QString());
    // The sound count is compared again after the phase has ended: the end of the feedback must
    // neither play the sound a second time nor play one after a right answer.
    QCOMPARE(run.view.sounds, sounds);
}

// A key held over the end of a trial: the pause repeats in 700 ms steps, key repeats
// neither answer nor show the picture, and only the release lets the next picture come.
void TestRunController::heldKeyKeepsNextPictureAway()
{
    SeededRandom random(4);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(1, 1, 8));
    run.controller.startRun();
    QVERIFY(run.untilStimulus());
    run.clock.advanceMs(300);
    // keyDown() is called directly because run.answer() would release the key as well. The press
    // answers trial 1 and then counts as held through the feedback into the pause of trial 2.
    run.controller.keyDown(keyForPosition(run.controller.correctPosition())); // held, no release
    QVERIFY(run.expire());                                                     // feedback ends
    QCOMPARE(run.controller.currentTrial(), 2);
    QCOMPARE(run.controller.phase(), RunPhase::Pause);
    for (int repeat = 0; repeat < 5; ++repeat) {
        // Two different arrows are sent, neither followed by a release, so the hold must not
        // depend on the same key being repeated.
        run.controller.keyDown(KeyLeft); // key repeat
        run.controller.keyDown(KeyUp);
        QVERIFY(run.expire());
        QCOMPARE(run.controller.phase(), RunPhase::Pause);
        QCOMPARE(run.view.timerMs, PauseMs);
        // The one picture counted is that of trial 1. A second one here would mean that trial 2
        // had started with the key still down.
        QCOMPARE(run.view.stimuliShown, 1);
        QVERIFY(!run.controller.answerOpen());
    }
    // The release alone shows nothing; the running pause still has to end. That gives the next
    // picture a timer step of its own, after the key is up.
    run.controller.releaseInput();
    QVERIFY(run.expire());
    QCOMPARE(run.view.stimuliShown, 2);
    QVERIFY(run.controller.answerOpen());
    QCOMPARE(run.controller.currentTrial(), 2);
    // An untouched record proves that none of the repeats was stored as the answer to trial 2.
    QCOMPARE(run.controller.result().trials[1], TrialRecord{});
}

// A key pressed and released during the pause is no answer and does not delay the picture.
void TestRunController::keyInPauseReleasedInTime()
{
    FixedAdditionRandom random(4, 0);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(2, 1, 4));
    run.controller.startRun();
    run.clock.advanceMs(200);
    run.controller.keyDown(KeyRight);
    run.controller.releaseInput();
    QVERIFY(run.expire());
    QVERIFY(run.controller.answerOpen());
    // Exactly two timers: one pause and the stimulus limit. A press still taken as held would have
    // added a second pause of 700 ms between them.
    QCOMPARE(run.view.timerStarts, (QList<int>{PauseMs, 3000}));
    run.answer(keyForPosition(run.controller.correctPosition()), 250.5);
    QCOMPARE(run.controller.result().trials[0].reactionTimeMs, 250);
}

// The stopwatch starts when the window says the picture is painted, and a key that comes
// before that is no answer: it only holds, like a key in the pause.
void TestRunController::stopwatchStartsWhenPainted()
{
    FixedAdditionRandom random(9, 1);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(1, 2, 4));
    // With this off the view does not report the painting by itself, so the test can put time and
    // key presses between showing the picture and stimulusPainted().
    run.view.paintAtOnce = false;
    run.controller.startRun();
    QVERIFY(run.expire());
    QCOMPARE(run.view.stimuliShown, 1);
    QVERIFY(!run.controller.answerOpen());
    QCOMPARE(run.view.timerMs, -1); // the limit runs from the paint

    run.clock.advanceMs(5);
    run.controller.keyDown(KeyDown);
    QVERIFY(!run.controller.answerOpen());
    // Together with the 5 ms above, 40 ms pass before the picture is painted. They must not count:
    // the answer 612.3 ms after the paint is recorded as 612 + 1 = 613, not 653.
    run.clock.advanceMs(35);
    run.controller.stimulusPainted();
    QVERIFY(run.controller.answerOpen());
    QCOMPARE(run.view.timerMs, 3000);
    run.controller.keyDown(KeyUp); // still held: no answer
    QVERIFY(run.controller.answerOpen());
    run.controller.releaseInput();
    run.answer(keyForPosition(run.controller.correctPosition()), 612.3);
    QCOMPARE(run.controller.result().trials[0].reactionTimeMs, 613);
    // By now the answer has moved the run into the feedback. Accepting this notice would open the
    // trial again and restart its stopwatch.
    run.controller.stimulusPainted(); // a late notice changes nothing
    QCOMPARE(run.controller.phase(), RunPhase::Feedback);
}

void TestRunController::stampedInput_data()
{
    QTest::addColumn<double>("handledAfterMs"); // when the input reaches the controller
    QTest::addColumn<double>("stampAfterMs");   // when the stick moved, by its stamp
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("reactionTime");
    QTest::newRow("handled late, timed by its stamp") << 420.0 << 310.7 << true << 310;
    QTest::newRow("handled at once") << 250.0 << 250.0 << true << 250;
    QTest::newRow("stamped at the paint") << 20.0 << 0.0 << true << 0;
    // The stamp lies 3 ms before the paint although the input is handled 15 ms after it. Going by
    // the handling time would wrongly take this move as an answer.
    QTest::newRow("moved before the picture: held, no answer") << 15.0 << -3.0 << false << 0;
    // The limit is measured from the stamp too.
    QTest::newRow("handled after the limit, moved before it") << 3004.0 << 2990.2 << true << 2990;
}

// A joystick move answers with the reaction time of its stamp, not of its handling; a move
// stamped before the picture was on screen holds the input like a key in the pause.
void TestRunController::stampedInput()
{
    QFETCH(double, handledAfterMs);
    QFETCH(double, stampAfterMs);
    QFETCH(bool, answered);
    QFETCH(int, reactionTime);
    FixedAdditionRandom random(5, 0);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(1, 1, 4));
    run.controller.startRun();
    QVERIFY(run.untilStimulus());
    // The view paints at once here, so the clock at this point is the moment of painting. Stamps
    // are built from it in nanoseconds: 310.7 ms becomes an offset of about 310,700,000.
    const qint64 paintedNs = run.clock.ns;
    const int correct = run.controller.correctPosition();
    run.clock.advanceMs(handledAfterMs);
    run.controller.directionInput(keyForPosition(correct), paintedNs + qint64(stampAfterMs * 1e6));
    QCOMPARE(run.controller.answerOpen(), !answered);
    // The input stays held in both cases, since a stamped move is also not released until
    // releaseInput() is called.
    QVERIFY(run.controller.arrowHeld());
    if (!answered) {
        run.controller.releaseInput();
        run.answer(keyForPosition(correct), 500.0);
        // The refused move must not restart the stopwatch: 15 ms until it was handled plus 500 ms
        // until the real answer give 515, still counted from the paint.
        QCOMPARE(run.controller.result().trials[0].reactionTimeMs, int(handledAfterMs + 500.0));
        return;
    }
    QCOMPARE(run.controller.result().trials[0].reactionTimeMs, reactionTime);
    QCOMPARE(run.controller.result().trials[0].givenValue, run.controller.result().trials[0].correctValue);
}

void TestRunController::otherKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << 32;
    QTest::newRow("enter") << 13;
    QTest::newRow("letter A") << 65;
    QTest::newRow("page up") << 33;
    // The digit key of the number pad has a code of its own and is not taken for the left arrow
    // printed on the same key.
    QTest::newRow("numpad 4") << 100;
}

// Keys other than the arrows and Escape do nothing, but their release clears a held arrow.
void TestRunController::otherKeys()
{
    QFETCH(int, key);
    SeededRandom random(2);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(1, 1, 8));
    run.controller.startRun();
    run.controller.keyDown(key);
    QVERIFY(!run.controller.arrowHeld());
    // The other key was never released, so reaching the picture shows that it does not hold up the
    // pause as an arrow would.
    QVERIFY(run.untilStimulus());
    run.controller.keyDown(key);
    QVERIFY(run.controller.answerOpen());
    QCOMPARE(run.view.timerMs, 3000);
    run.answer(KeyLeft, 100); // answers, arrow released at once
    run.controller.keyDown(KeyLeft);
    QVERIFY(run.controller.arrowHeld());
    run.controller.keyDown(key);
    // releaseInput() takes no key, so the controller cannot tell which one went up. Any release
    // ends the hold, here that of the left arrow pressed during the feedback.
    run.controller.releaseInput(); // the other key's release
    QVERIFY(!run.controller.arrowHeld());
}

void TestRunController::answerVisibility_data()
{
    QTest::addColumn<int>("positionMode");
    QTest::newRow("fixed") << 2;
    QTest::newRow("random") << 1;
}

// Fixed answers stay on the screen from the first picture to the end; random ones are
// hidden in every pause and come back newly arranged with the picture.
void TestRunController::answerVisibility()
{
    QFETCH(int, positionMode);
    SeededRandom random(6);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(2, 2, 8, positionMode));
    run.controller.startRun();
    QVERIFY(!run.view.answersVisible);
    for (int trial = 1; trial <= 8; ++trial) {
        QCOMPARE(run.controller.phase(), RunPhase::Pause);
        // In the first pause the answers are hidden in both modes. From trial 2 on, fixed answers
        // stay visible through the pause and random ones do not.
        QCOMPARE(run.view.answersVisible, positionMode == 2 && trial > 1);
        QVERIFY(!run.view.middleVisible);
        QVERIFY(run.untilStimulus());
        QVERIFY(run.view.answersVisible);
        QVERIFY(run.view.middleVisible);
        // Odd trials are answered and even ones run into the limit, so the answers are seen to
        // stay visible in the feedback after either ending.
        if (trial % 2)
            run.answer(KeyDown, 900);
        else
            QVERIFY(run.expire());
        QVERIFY(run.view.answersVisible);
        QVERIFY(run.expire());
    }
    QCOMPARE(run.view.closedWith, 1);
}

void TestRunController::escape_data()
{
    QTest::addColumn<int>("trial");
    QTest::addColumn<RunPhase>("phase");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("kept");
    QTest::newRow("trial 1 pause") << 1 << RunPhase::Pause << 2 << 0;
    QTest::newRow("trial 1 stimulus") << 1 << RunPhase::Stimulus << 2 << 0;
    QTest::newRow("trial 5 stimulus") << 5 << RunPhase::Stimulus << 2 << 0;
    QTest::newRow("trial 8 stimulus") << 8 << RunPhase::Stimulus << 2 << 0;
    // The eighth trial has been answered but its feedback is not over, so only 7 trials count and
    // the run is dropped. One step later, in the pause of trial 9, there are 8 and the run is
    // kept.
    QTest::newRow("trial 8 feedback") << 8 << RunPhase::Feedback << 2 << 0;
    QTest::newRow("trial 9 pause") << 9 << RunPhase::Pause << 1 << 8;
    QTest::newRow("trial 9 stimulus") << 9 << RunPhase::Stimulus << 1 << 8;
    QTest::newRow("trial 9 feedback") << 9 << RunPhase::Feedback << 1 << 8;
    QTest::newRow("trial 15 feedback") << 15 << RunPhase::Feedback << 1 << 14;
    QTest::newRow("last trial feedback") << 20 << RunPhase::Feedback << 1 << 19;
}

// Escape keeps the trials before the current one: fewer than 8 drop the run with the
// notice and leave the previous lastRun alone; otherwise the kept trials become lastRun.
void TestRunController::escape()
{
    QFETCH(int, trial);
    QFETCH(RunPhase, phase);
    QFETCH(int, result);
    QFETCH(int, kept);
    FixedAdditionRandom random(21, 0);
    ScopedRandomSource scope(random);
    RunDriver run(settingsFor(1, 3, 20, RandomPositions));
    run.view.lastRun = previousRun();
    // Set by hand so that both outcomes show: a dropped run has to leave the flag false, a kept
    // one has to turn it true.
    run.view.runUnsaved = false;
    run.controller.startRun();
    for (int k = 1; k < trial; ++k) {
        QVERIFY(run.untilStimulus());
        // Each trial gets a time of its own, 301 ms for the first and 314 ms for the fourteenth,
        // so records that are lost, doubled or out of order are noticed. The same key each time
        // may be right or wrong.
        run.answer(KeyUp, 300 + k);
        QVERIFY(run.expire());
    }
    QCOMPARE(run.controller.currentTrial(), trial);
    // The loop above ends in the pause of the wanted trial. From there one step leads to the
    // stimulus and an answer to the feedback.
    if (phase != RunPhase::Pause)
        QVERIFY(run.untilStimulus());
    if (phase == RunPhase::Feedback)
        run.answer(KeyUp, 250);
    QCOMPARE(run.controller.phase(), phase);

    run.controller.keyDown(KeyEscape);
    QCOMPARE(run.view.closedWith, result);
    // A timer left running would tick into a screen that is already closing; -1 means that none is
    // running.
    QCOMPARE(run.view.timerMs, -1);
    if (result == 2) {
        QCOMPARE(run.view.messages,
                 QStringList{QStringLiteral("Hinweis|Eine statistische Auswertung erfolgt erst, wenn mindestens 8 "
                                            "Durchgänge durchlaufen wurden.")});
        QCOMPARE(run.view.lastRun, previousRun());
        QVERIFY(!run.view.runUnsaved);
    } else {
        QVERIFY(run.view.messages.isEmpty());
        const RunResult &last = run.view.lastRun;
        QCOMPARE(last.trialCount, kept);
        QVERIFY(run.view.runUnsaved);
        for (int k = 0; k < kept; ++k) {
            // The index k starts at 0 here but at 1 in the loop that gave the answers, hence the
            // extra 1. The addition is 0, so the times come back unchanged.
            QCOMPARE(last.trials[k].reactionTimeMs, 300 + k + 1);
            QCOMPARE(last.trials[k].givenValue, run.controller.result().trials[k].givenValue);
        }
        // The rest must be empty. With Escape in the feedback the current trial already had an
        // answer, and that must not stay behind the kept ones.
        for (int k = kept; k < MaxTrials; ++k)
            QCOMPARE(last.trials[k], TrialRecord{});
    }

    // The screen is closing: nothing more happens.
    const RunResult lastNow = run.view.lastRun;
    // Events already under way can still arrive after closing. None may close a second time,
    // repeat the notice or change the stored run.
    run.controller.timerTick();
    run.controller.keyDown(KeyLeft);
    run.controller.keyDown(KeyEscape);
    run.controller.stimulusPainted();
    QCOMPARE(run.view.closedWith, result);
    QCOMPARE(run.view.messages.size(), result == 2 ? 1 : 0);
    QCOMPARE(run.view.lastRun, lastNow);
}

void TestRunController::texts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<RunSettings>("settings");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>("message");

    const QString german = QStringLiteral("Hinweis|Eine statistische Auswertung erfolgt erst, wenn mindestens 8 "
                                          "Durchgänge durchlaufen wurden.");
    const QString english = QStringLiteral("info|You will have to pass at least 8 rounds for a statistic analysis.");
    // The header key is made of group, version and position mode: group 1, version 3 and fixed
    // positions (2) give T-132, while group 2, version 4 and random positions (1) give T-241.
    QTest::newRow("german 1/3 fixed") << false << settingsFor(1, 3, 8, FixedPositions)
        << QStringList{"T-132", "Farbe/Wort", "Version 3", "Fester Rahmen"} << german;
    QTest::newRow("german 2/4 random") << false << settingsFor(2, 4, 8, RandomPositions)
        << QStringList{"T-241", "Zahl/Anzahl", "Version 4", "Variabler Rahmen"} << german;
    QTest::newRow("english 1/1 random") << true << settingsFor(1, 1, 8, RandomPositions)
        << QStringList{"T-111", "color/word", "version 1", "variable frame"} << english;
    QTest::newRow("english 2/2 fixed") << true << settingsFor(2, 2, 8, FixedPositions)
        << QStringList{"T-222", "digit/number", "version 2", "steady frame"} << english;
}

// The header of a finished run and the notice of a dropped one, in both languages.
void TestRunController::texts()
{
    QFETCH(bool, english);
    QFETCH(RunSettings, settings);
    QFETCH(QStringList, header);
    QFETCH(QString, message);
    if (english) {
        // A missing translation file stops the row here; otherwise it would fail later with German
        // texts, which hides the cause.
        QVERIFY(m_english.load(QStringLiteral(":/i18n/tavok_en.qm")));
        QCoreApplication::installTranslator(&m_english);
    }
    SeededRandom random(1);
    ScopedRandomSource scope(random);
    {
        RunDriver run(settings);
        run.controller.startRun();
        // No key is pressed, so each step lets a phase run out until no timer is left and expire()
        // returns false. Eight timeouts are a complete run: it closes with 1 and stores 0 as every
        // given value.
        while (run.expire()) {
        }
        QCOMPARE(run.view.closedWith, 1);
        const RunResult &last = run.view.lastRun;
        QCOMPARE(last.prname, QStringLiteral("T a v o k"));
        // Fixed date and time can only match when the run gets them from the test set-up and not
        // from the computer's clock.
        QCOMPARE(last.svdate, QStringLiteral("05.11.2003"));
        QCOMPARE(last.svtime, QStringLiteral("14.07"));
        QCOMPARE((QStringList{last.prtkey, last.info1, last.info2, last.info3}), header);
        QCOMPARE(last.info4, QString());
        QCOMPARE(last.info5, QString());
        QCOMPARE(last.trialCount, 8);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(last.trials[k].givenValue, 0);
    }
    {
        // A new driver starts a second run, which Escape ends in its first pause. With no trial
        // finished it is dropped, which brings up the notice in the row's language.
        RunDriver run(settings);
        run.controller.startRun();
        run.controller.keyDown(KeyEscape);
        QCOMPARE(run.view.messages, QStringList{message});
    }
}

// No window is needed, as the view only records what it is told, but a QCoreApplication must exist
// for the translator in texts(). The moc file is included because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestRunController)
#include "test_run_controller.moc"
