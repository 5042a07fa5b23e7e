#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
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

// The factor by which each screen shows the working area, in the order the window system lists
// the screens: full screen the working area scaled uniformly to fill the screen, up or down; in
// an ordinary window ("win") only down, so that the window fits a smaller screen.
QList<double> screenScaleFactors(QSize working, const QList<QSize> &screens, bool windowed);

// The factors as Qt's per-screen scaling takes them (QT_SCREEN_SCALE_FACTORS): in order, ';'
// between them. Empty when every factor is 1.
QByteArray screenScaleFactorsSetting(const QList<double> &factors);

// The screen Tavok opens on: the one that holds the pointer (when the window system tells
// where it is), else the primary one. Index into `screens`.
int screenHoldingPointer(const QList<QRect> &screens, QPoint pointer, bool pointerKnown, int primary);

// The top-left of the working area centred in a window of `window` size (black around it).
QPoint centredWorkingArea(QSize window, QSize working);
