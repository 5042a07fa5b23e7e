#pragma once

class QWidget;

#include <QRect>

// Places a window that shows the working area (the run screen, the instruction screen) the way
// the main screen is shown. Without "win", where the main screen covers the whole screen (the
// working area fills it, or it is centred on it with black around), the window covers the
// whole screen too and asks the window system for full screen on its next show, so a window
// manager keeps it above panels and docks. Otherwise it covers just the working area.
// Returns where the working area lies inside the window. Call before show() / exec().
QRect coverWorkingArea(QWidget *window);
