#pragma once

#include <QLoggingCategory>

// Off unless enabled, e.g. QT_LOGGING_RULES="tavok.timing.debug=true;tavok.run.debug=true".
// tavok.timing: stimulus painted, answer received and phase ends, each with the
//               monotonic clock's reading (mono_ns), so every reaction time can be audited;
//               the stimulus line says how the picture was known to be on the screen
//               (onset=x11-round-trip, frame-callback, no-frame-callback or painted);
//               and each arrow key press with the moment taken as its press (read_ns, 0 when
//               unknown), where that came from (source=x11-read: its X event was read;
//               event-time: the event's own time, Wayland; arrival: the key handler), the
//               event's own stamp (event_ms) and the moment its key handler ran (handler_ns).
// tavok.run:    each finished run, its header and one line per kept trial.
Q_DECLARE_LOGGING_CATEGORY(lcTiming)
Q_DECLARE_LOGGING_CATEGORY(lcRun)
