#pragma once

#include <QSize>
#include <QString>

// Whether the working area has to be brought to full screen: always, unless Tavok runs
// windowed ("win") or the desktop already has the working mode (1024 x 768, 15 bits or more).
bool fullScreenSwitch(bool windowed, QSize screen, int depth);

// The warning shown at first show when the colour depth is below 15 bits; empty otherwise.
QString colourDepthWarning(int depth);

// How the working area fits a screen: uniform scale and the working area's top-left on the
// scaled screen (black around it).
struct WorkingAreaFit {
    double scale = 1.0;
    int left = 0; // in working-area pixels
    int top = 0;
};
WorkingAreaFit fitWorkingArea(QSize working, QSize screen);
