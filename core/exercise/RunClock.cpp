#include "core/exercise/RunClock.h"

#include <QDeadlineTimer>

ElapsedTimerClock::ElapsedTimerClock()
{
    // QDeadlineTimer::current reads the same monotonic clock as QElapsedTimer; taken right
    // after start() it gives the timer's origin to well below a microsecond.
    m_timer.start();
    m_originNs = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

qint64 ElapsedTimerClock::nowNs()
{
    return m_originNs + m_timer.nsecsElapsed();
}
