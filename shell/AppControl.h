#pragma once

#include <QtGlobal>

class QWidget;
class QWindow;

// Keeps a top-level window of the program out of the taskbar and the pager.
// Safe to call before and after the window is shown; does nothing off X11.
void hideTaskbarButton(QWidget *window);

// True when the window carries the skip-taskbar state (X11 only; false elsewhere).
bool hasTaskbarButtonHidden(QWidget *window);

namespace x11 {
// Whether the program talks to an X server.
bool available();
// Writes WM_TRANSIENT_FOR of a native window.
void setTransientFor(quint32 window, quint32 owner);
// Reads WM_TRANSIENT_FOR; 0 when it is not set.
quint32 transientFor(quint32 window);
} // namespace x11
