#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QRect;
class QWidget;

// What Tavok asks of the window system beyond plain Qt: an owner window from another program,
// no taskbar button, and knowing when a painted picture is on the screen.
// - X11 (an X11 build on the xcb platform): all of it; the picture is on the screen after one
//   round trip to the X server.
// - Wayland: no owner window from another program and no taskbar state exist for a client, so
//   those calls do nothing; dialogs are made transient children of the window below them, and
//   a picture counts as on the screen when the compositor's frame callback for it has come.
// - Anything else: the calls do nothing, and a picture counts as on the screen once painted.
// Full screen is asked for through Qt everywhere.
namespace platform {

// The window system the program runs on, as Qt's platform plugin names it ("xcb", "wayland",
// "offscreen", ...).
QString windowSystem();
bool isWayland();

// What of the extras this window system does, one line for the start-up log.
QString extrasDescription();
// Whether a window of another program can own Tavok's windows here (X11 only).
bool hostOwnerAvailable();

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

// Shows a window prepared full screen where the user works: on X11 on the screen it was
// placed on; on Wayland on the output the compositor chooses (the focused one), not the one
// Qt would name.
void showFullScreenWhereTheUserIs(QWidget *window);

// After a full-screen window above `window` has closed: `window` (prepared full screen) is
// full screen again. A Wayland compositor keeps one full-screen window on a workspace and
// takes the state from the one below when another asks for it; X11 window managers keep it.
void restoreFullScreen(QWidget *window);

// Waits until the display has carried out every request sent so far, a freshly painted
// picture among them (one round trip on X11; nothing elsewhere).
void waitForDisplay();

// How a painted picture was found to be on the screen, for the timing log.
enum class OnScreen {
    RoundTrip,       // X11: the server carried out the paint (one round trip)
    FrameCallback,   // Wayland: the compositor's frame callback for the committed frame came
    NoFrameCallback, // Wayland: no frame callback within FrameCallbackWaitMs (window not shown)
    Painted,         // no way to know more than that the picture was painted
};
const char *onScreenName(OnScreen how);
inline constexpr int FrameCallbackWaitMs = 100;

// Calls `done` once what was just painted (repaint()) into `widget`'s window is on the screen:
// on X11 and other systems at once, before returning; on Wayland from the event loop when the
// compositor's frame callback comes (at most FrameCallbackWaitMs later). Not called when the
// widget is gone by then. A second call before the first is done replaces it.
void whenPaintedOnScreen(QWidget *widget, std::function<void(OnScreen how)> done);

// Whether key events carry the time the key was pressed on the monotonic clock, in whole
// milliseconds (Wayland: the compositor's time of the key, which a caller still checks
// against the clock, since a virtual keyboard may send anything).
bool keyEventsCarryPressTime();

// A dialog about to be shown: it becomes a transient child (X11: is owned by) the window below
// it, the one in front now. On Wayland the compositor then keeps it above and centres it there;
// on X11 a window manager keeps the full-screen window, with the dialog, above its panels (a
// dialog Qt would give its hidden leader window as owner counts as another program's window).
// X11 with a host window (hwnd=): nothing, the host owns every window.
void stackAboveWindowBelow(QWidget *dialog);

// A window just shown asks for the keyboard. On Wayland a compositor does not always hand it
// to a new window above a full-screen one (sway keeps it on the full-screen window), so the
// window asks to be activated once it is on the screen: through the list of windows a
// wlroots compositor keeps for taskbars (sway's default configuration honours only that), and
// through xdg-activation (GNOME's mutter and others). Nothing elsewhere: the window system
// gives a new window the keyboard itself.
void takeKeyboardWhenShown(QWidget *dialog);

// Makes the window of `widget` the active one with the keyboard (on Wayland through the
// compositor's activation, which Qt does not ask for by itself).
void activateWindow(QWidget *widget);

} // namespace platform
