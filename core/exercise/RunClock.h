#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

// Time as the run controller sees it: a monotonic clock for reaction times and phase
// lengths, and the wall clock for the date and time stamped on a finished run.
class RunClock {
public:
    virtual ~RunClock() = default;
    // Monotonic time in nanoseconds; only differences matter to the run.
    virtual qint64 nowNs() = 0;
    virtual QDateTime currentDateTime() { return QDateTime::currentDateTime(); }
};

// The real clock: a QElapsedTimer on the system's monotonic clock. Its readings are
// nanoseconds of that same clock (CLOCK_MONOTONIC on Linux), so timing log lines can be
// laid beside timestamps taken by other processes.
class ElapsedTimerClock final : public RunClock {
public:
    ElapsedTimerClock();
    qint64 nowNs() override;

private:
    QElapsedTimer m_timer;
    qint64 m_originNs = 0;
};
