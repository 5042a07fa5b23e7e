/*
 * Turns a phase's start and length into one timeout() signal, using a timerfd on Linux and a
 * QTimer elsewhere or when no timerfd can be had. start() fixes the deadline and arm() sets the
 * wake-up from the time that remains. wake() then either arms again or ends the phase, and the
 * deadline stays unchanged through any number of early wake-ups.
 */
#include "core/exercise/PhaseTimer.h"

#include "core/exercise/RunClock.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <climits>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
#endif

} // namespace

PhaseTimer::PhaseTimer(RunClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
#ifdef Q_OS_LINUX
    // Non-blocking, so that the read in wake() returns at once when no expiry is pending instead
    // of stalling the event loop.
    m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &PhaseTimer::wake);
        return;
    }
#endif
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &PhaseTimer::wake);
}

PhaseTimer::~PhaseTimer()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        // The notifier must go before its descriptor is closed; left to the QObject parent, it
        // would be deleted only afterwards.
        delete m_notifier;
        ::close(m_fd);
    }
#endif
}

int PhaseTimer::wholeMsUntil(qint64 nowNs, qint64 deadlineNs)
{
    if (deadlineNs <= nowNs)
        return 0;
    // Rounds up: 2000001 ns remaining gives 3 ms, where plain division would give 2 and wake too
    // early.
    const qint64 ms = (deadlineNs - nowNs + 999999) / 1000000;
    return int(std::min<qint64>(ms, INT_MAX));
}

void PhaseTimer::start(qint64 startNs, int lengthMs)
{
    m_deadlineNs = deadlineFor(startNs, lengthMs);
    m_active = true;
    arm();
}

void PhaseTimer::stop()
{
    m_active = false;
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        // An all-zero expiry time disarms a timerfd.
        const itimerspec off{};
        timerfd_settime(m_fd, 0, &off, nullptr);
        return;
    }
#endif
    m_timer->stop();
}

void PhaseTimer::arm()
{
    const qint64 nowNs = m_clock.nowNs();
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        // The run's clock and CLOCK_MONOTONIC may differ (a test's clock); the time that
        // remains on the run's clock is laid onto the monotonic clock here. An expiry
        // already passed wakes at once; a zero time would disarm instead.
        const qint64 at = std::max<qint64>(1, monotonicNs() + std::max<qint64>(0, m_deadlineNs - nowNs));
        itimerspec when{};
        when.it_value.tv_sec = time_t(at / 1000000000);
        when.it_value.tv_nsec = long(at % 1000000000);
        timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &when, nullptr);
        return;
    }
#endif
    m_timer->start(wholeMsUntil(nowNs, m_deadlineNs));
}

void PhaseTimer::wake()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        quint64 expirations = 0;
        if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations)
            return; // a wake-up from a timer stopped or re-armed meanwhile
    }
#endif
    if (!m_active)
        return;
    if (m_clock.nowNs() < m_deadlineNs) {
        arm();
        return;
    }
    // Cleared before the signal, so that a slot may start the next phase without its active flag
    // being wiped afterwards.
    m_active = false;
    emit timeout();
}
