#pragma once

#include <QtGlobal>

class QRect;
class QWidget;

// What Tavok asks of the window system beyond plain Qt: an owner window from another program,
// no taskbar button, and waiting for the display after a paint. An X11 build does all of it; on
// any other window system (or an X11 build on another platform plugin) these calls do nothing,
// and the program runs without the extras. Full screen is asked for through Qt everywhere.
namespace platform {

// The foreign window (native id) that owns every top-level window of the program; -1 for none.
// Set once at start-up, before the first window is prepared.
void setHostWindow(qint64 nativeId);

// Gives a top-level window of the program the host owner (kept over every later show) and the
// no-taskbar state. Call once, before or after the first show.
void prepareTopLevel(QWidget *window);

// Keeps a top-level window out of the taskbar and the pager; before and after it is shown.
void hideTaskbarButton(QWidget *window);

// Places `window` over `area` (logical global coordinates). When the area is the whole of its
// screen the window asks for full screen on its next show, so a window manager keeps it above
// panels and docks; otherwise it stays an ordinary borderless window over the area.
// Call before show() / exec().
void prepareFullScreen(QWidget *window, const QRect &area);

// Waits until the display has carried out every request sent so far, a freshly painted
// picture among them (one round trip on X11; nothing elsewhere).
void waitForDisplay();

} // namespace platform
