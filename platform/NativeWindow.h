#pragma once

#include <QtGlobal>

class QWindow;

// The window-system calls behind platform/WindowSystem.h, one implementation per window system
// (NativeWindowX11.cpp, or NativeWindowPlain.cpp doing nothing), chosen by the build.
namespace platform::native {

// Whether the calls below reach a window system.
bool available();
// Writes the owner of a native window (WM_TRANSIENT_FOR on X11).
void setOwner(QWindow *window, quint32 owner);
// Adds the skip-taskbar and skip-pager states.
void addSkipTaskbar(QWindow *window);
// One round trip to the display.
void roundTrip();

} // namespace platform::native
