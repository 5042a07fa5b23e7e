#pragma once

#include <QtGlobal>

#include <optional>

// The moment of a key press from the time stamp its event carries: whole milliseconds of the
// monotonic clock, cut to 32 bits (a Wayland compositor's key time). The stamp is checked
// against the clock before it is believed: it must lie at most MaxAgeMs before now (after
// undoing the 32-bit wrap) and not after it; a stamp from another clock (a virtual keyboard
// that sends 0, say) fails the check, and the caller takes the event's arrival instead.
// The press lies somewhere in its millisecond, so its middle is taken, never later than now.
namespace KeyEventTime {

inline constexpr qint64 MaxAgeMs = 1000;

std::optional<qint64> pressNs(quint32 stampMs, qint64 nowNs);

} // namespace KeyEventTime
