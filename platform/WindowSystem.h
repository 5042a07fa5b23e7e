#pragma once

#include <QtGlobal>

class QRect;
class QWidget;

// What Tavok asks of the window system beyond plain Qt: an owner window from another program,
// no taskbar button, and waiting for the display after a paint. An X11 build does all of it; on
// any other window system (or an X11 build on another platform plugin) these calls do nothing,
// and the program runs without the extras. Full screen is asked for through Qt everywhere.
namespace platform {

// Whether the extras take effect: an X11 build talking to an X server.
bool extrasAvailable();

// The foreign window (native id) that owns every top-level window of the program; -1 for none.
// Set once at start-up, before the first window is prepared.
void setHostWindow(qint64 nativeId);
qint64 hostWindow();

// Gives a top-level window of the program the host owner (kept over every later show) and the
// no-taskbar state. Call once, before or after the first show.
void prepareTopLevel(QWidget *window);

// Keeps a top-level window out of the taskbar and the pager; before and after it is shown.
void hideTaskbarButton(QWidget *window);
// Whether the window carries the skip-taskbar state (false without the extras).
bool hasTaskbarButtonHidden(QWidget *window);

// Places `window` over `area` (logical global coordinates). When the area is the whole of its
// screen the window asks for full screen on its next show, so a window manager keeps it above
// panels and docks; otherwise it stays an ordinary borderless window over the area.
// Call before show() / exec().
void prepareFullScreen(QWidget *window, const QRect &area);
// Whether the window system was asked to show the window full screen (X11: the window's
// _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN; elsewhere Qt's own window state).
bool hasFullScreenState(QWidget *window);

// Waits until the display has carried out every request sent so far, a freshly painted
// picture among them (one round trip on X11; nothing elsewhere).
void waitForDisplay();

// The owner window the window system holds for a native window; 0 when none (or no extras).
quint32 ownerOf(QWidget *window);

} // namespace platform
