#pragma once

#include "core/exercise/RunClock.h"

// The run's clock as the run screen hands it to the controller: another clock's time,
// except while an input is handled, when it reads the moment that input was first seen.
// The controller then takes a reaction time from the key's own stamp, not from the later
// moment its handler runs.
class InputStampClock final : public RunClock {
public:
    explicit InputStampClock(RunClock &clock) : m_clock(clock) {}

    qint64 nowNs() override { return m_heldNs != 0 ? m_heldNs : m_clock.nowNs(); }
    QDateTime currentDateTime() override { return m_clock.currentDateTime(); }

    // Reads stampNs for as long as it lives; a stamp of 0 (unknown) holds nothing.
    class Hold {
    public:
        Hold(InputStampClock &clock, qint64 stampNs) : m_clock(clock), m_previous(clock.m_heldNs)
        {
            if (stampNs != 0)
                m_clock.m_heldNs = stampNs;
        }
        ~Hold() { m_clock.m_heldNs = m_previous; }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        InputStampClock &m_clock;
        qint64 m_previous;
    };

private:
    RunClock &m_clock;
    qint64 m_heldNs = 0;
};
