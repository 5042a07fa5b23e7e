#pragma once

class QWidget;

// Places a window that covers the working area (the run screen, the instruction screen) over
// it. Without "win" the window asks the window system for full screen on its next show when
// the working area is the whole screen, so a window manager keeps it above panels and docks.
// Call before show() / exec().
void coverWorkingArea(QWidget *window);
