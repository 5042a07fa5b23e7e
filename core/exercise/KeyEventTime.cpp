#include "core/exercise/KeyEventTime.h"

#include <algorithm>

namespace KeyEventTime {

std::optional<qint64> pressNs(quint32 stampMs, qint64 nowNs)
{
    if (nowNs < 0)
        return std::nullopt;
    const qint64 nowMs = nowNs / 1000000;
    // Milliseconds from the stamp to now, on the clock cut to 32 bits as the stamp is.
    const quint32 ageMs = quint32(nowMs) - stampMs;
    if (qint64(ageMs) > MaxAgeMs || qint64(ageMs) > nowMs)
        return std::nullopt;
    const qint64 stampNs = (nowMs - qint64(ageMs)) * 1000000;
    return std::min(stampNs + 500000, nowNs);
}

} // namespace KeyEventTime
