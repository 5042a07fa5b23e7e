#pragma once

class QWindow;

// The Wayland calls behind platform/WindowSystem.h (NativeWaylandClient.cpp when the build
// finds the Wayland client library, its protocols and Qt's platform interface; otherwise
// NativeWaylandNone.cpp, doing nothing).
namespace platform::wayland {

// Whether the program runs as a Wayland client and the calls below reach the compositor.
bool available();
// Asks the compositor to give `window` the keyboard: through the window list a wlroots
// compositor keeps for taskbars (the newest of the program's windows with the window's title),
// and through xdg-activation, with a token the program asks for itself. False when the
// compositor offers no xdg-activation.
bool activate(QWindow *window);
// Asks the compositor to show `window` (just shown, asking for full screen) full screen on the
// output of its own choice, the one the user works on, instead of the one Qt names.
void fullScreenOnAnyOutput(QWindow *window);
// Sends every request queued so far (a committed frame among them) to the compositor.
void flush();

} // namespace platform::wayland
