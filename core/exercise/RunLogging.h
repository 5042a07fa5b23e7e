#pragma once

#include <QLoggingCategory>

// Off unless enabled, e.g. QT_LOGGING_RULES="tavok.timing.debug=true;tavok.run.debug=true".
// tavok.timing: stimulus painted, answer received and phase ends, each with the
//               monotonic clock's reading (mono_ns), so every reaction time can be audited;
//               and each arrow key press with the moment its X event was read (read_ns, 0
//               when unknown) and the moment its key handler ran (handler_ns).
// tavok.run:    each finished run, its header and one line per kept trial.
Q_DECLARE_LOGGING_CATEGORY(lcTiming)
Q_DECLARE_LOGGING_CATEGORY(lcRun)
