// The run screen's timing parts: the phase timer, which ends a phase at its start plus its
// length on the run's clock and never before the clock says so, and the clock held at an
// input's stamp.
#include "core/exercise/InputStampClock.h"
#include "core/exercise/PhaseTimer.h"
#include "support/RecordingRunView.h"

#include <QSignalSpy>
#include <QTest>

class TestRunTiming : public QObject {
    Q_OBJECT

private slots:
    void deadlineArithmetic_data();
    void deadlineArithmetic();
    void endsOnlyWhenTheClockReachesTheDeadline();
    void aPhaseAlreadyOverEndsAtTheNextTurn();
    void stopAndRestart();
    void heldClockReadsTheStamp();
};

void TestRunTiming::deadlineArithmetic_data()
{
    QTest::addColumn<qint64>("startNs");
    QTest::addColumn<int>("lengthMs");
    QTest::addColumn<qint64>("nowNs");
    QTest::addColumn<qint64>("deadlineNs");
    QTest::addColumn<int>("wholeMs");
    const qint64 t = 5'000'000'123; // a start that is no whole millisecond
    QTest::newRow("armed at the start") << t << 700 << t << t + 700'000'000 << 700;
    QTest::newRow("armed 2.3 ms after the start") << t << 700 << t + 2'300'000 << t + 700'000'000 << 698;
    QTest::newRow("one ns short of a whole ms rounds up") << t << 1000 << t + 999'999'999 << t + 1'000'000'000 << 1;
    QTest::newRow("at the deadline") << t << 1000 << t + 1'000'000'000 << t + 1'000'000'000 << 0;
    QTest::newRow("past the deadline") << t << 500 << t + 900'000'000 << t + 500'000'000 << 0;
    QTest::newRow("the longest limit on a late clock") << qint64(9'000'000'000'000'000) << 5000
                                                        << qint64(9'000'000'000'000'000) << qint64(9'000'005'000'000'000)
                                                        << 5000;
}

// The deadline is start + length; a millisecond timer waits the remainder rounded up, so
// it can come late by under a millisecond but never early.
void TestRunTiming::deadlineArithmetic()
{
    QFETCH(qint64, startNs);
    QFETCH(int, lengthMs);
    QFETCH(qint64, nowNs);
    QFETCH(qint64, deadlineNs);
    QFETCH(int, wholeMs);
    QCOMPARE(PhaseTimer::deadlineFor(startNs, lengthMs), deadlineNs);
    QCOMPARE(PhaseTimer::wholeMsUntil(nowNs, deadlineNs), wholeMs);
    QVERIFY(nowNs + qint64(wholeMs) * 1'000'000 >= deadlineNs);
}

// A clock that stands still: the timer's wake-ups come, but the phase is not over until
// the clock has reached start + length, then it ends once.
void TestRunTiming::endsOnlyWhenTheClockReachesTheDeadline()
{
    ManualClock clock;
    PhaseTimer timer(clock);
    QSignalSpy ends(&timer, &PhaseTimer::timeout);
    const qint64 start = clock.ns - 15'000'000; // the phase began 15 ms before the timer was armed
    timer.start(start, 20);
    QCOMPARE(timer.deadlineNs(), start + 20'000'000);
    QTest::qWait(60);
    QCOMPARE(ends.size(), 0);
    QVERIFY(timer.isActive());

    clock.ns = start + 20'000'000 - 1;
    QTest::qWait(30);
    QCOMPARE(ends.size(), 0);

    clock.ns = start + 20'000'000;
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 2000);
    QVERIFY(!timer.isActive());
    QTest::qWait(30);
    QCOMPARE(ends.size(), 1);
}

void TestRunTiming::aPhaseAlreadyOverEndsAtTheNextTurn()
{
    ManualClock clock;
    PhaseTimer timer(clock);
    QSignalSpy ends(&timer, &PhaseTimer::timeout);
    timer.start(clock.ns - 800'000'000, 700);
    QCOMPARE(ends.size(), 0); // not inside start(): the caller is still in the middle of its step
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 2000);
}

void TestRunTiming::stopAndRestart()
{
    ManualClock clock;
    PhaseTimer timer(clock);
    QSignalSpy ends(&timer, &PhaseTimer::timeout);

    timer.start(clock.ns, 10);
    timer.stop();
    clock.advanceMs(50);
    QTest::qWait(40);
    QCOMPARE(ends.size(), 0);
    QVERIFY(!timer.isActive());

    // A new start replaces the running phase: only its deadline counts.
    timer.start(clock.ns, 1000);
    timer.start(clock.ns, 5);
    clock.advanceMs(5);
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 2000);
    clock.advanceMs(1000);
    QTest::qWait(40);
    QCOMPARE(ends.size(), 1);
}

// While an input is handled the run's clock reads that input's stamp; nested holds give
// the inner stamp back to the outer one; an unknown stamp (0) holds nothing.
void TestRunTiming::heldClockReadsTheStamp()
{
    ManualClock base;
    InputStampClock clock(base);
    QCOMPARE(clock.nowNs(), base.ns);
    {
        InputStampClock::Hold outer(clock, 42);
        base.advanceMs(3);
        QCOMPARE(clock.nowNs(), 42);
        {
            InputStampClock::Hold unknown(clock, 0);
            QCOMPARE(clock.nowNs(), 42);
            InputStampClock::Hold inner(clock, 77);
            QCOMPARE(clock.nowNs(), 77);
        }
        QCOMPARE(clock.nowNs(), 42);
    }
    QCOMPARE(clock.nowNs(), base.ns);
}

QTEST_GUILESS_MAIN(TestRunTiming)
#include "test_run_timing.moc"
