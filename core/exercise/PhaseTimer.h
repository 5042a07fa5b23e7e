#pragma once

#include <QObject>
#include <QtGlobal>

class QSocketNotifier;
class QTimer;
class RunClock;

// The run screen's phase timer. A phase ends at a deadline on the run's clock, its start
// plus its length, not "length after the timer was armed": time spent between the
// phase's start and the arming, or a tick that comes early, does not move the end.
//
// On Linux the wake-up is a timerfd armed with an absolute CLOCK_MONOTONIC time behind a
// socket notifier (a fraction of a millisecond late); elsewhere a precise QTimer armed
// for the whole milliseconds that remain. Either way the tick is checked against the
// clock and re-armed when it came before the deadline, so timeout() is never early.
class PhaseTimer : public QObject {
    Q_OBJECT
public:
    explicit PhaseTimer(RunClock &clock, QObject *parent = nullptr);
    ~PhaseTimer() override;

    // The deadline of a phase that started at startNs (the clock's reading) and lasts lengthMs.
    static qint64 deadlineFor(qint64 startNs, int lengthMs) { return startNs + qint64(lengthMs) * 1000000; }
    // Whole milliseconds a millisecond timer must wait so as not to wake before the
    // deadline: the remaining time rounded up, 0 when the deadline has passed.
    static int wholeMsUntil(qint64 nowNs, qint64 deadlineNs);

    // Single shot: timeout() once the clock reaches startNs + lengthMs. A start in the past
    // shortens the wait; a deadline already passed gives timeout() at the next turn of the
    // event loop, never inside start(). Replaces any running phase.
    void start(qint64 startNs, int lengthMs);
    void stop();
    bool isActive() const { return m_active; }
    qint64 deadlineNs() const { return m_deadlineNs; }

signals:
    void timeout();

private:
    void arm();
    void wake();

    RunClock &m_clock;
    qint64 m_deadlineNs = 0;
    bool m_active = false;
    int m_fd = -1;                         // timerfd, -1 when not available
    QSocketNotifier *m_notifier = nullptr; // on m_fd
    QTimer *m_timer = nullptr;             // without a timerfd
};
