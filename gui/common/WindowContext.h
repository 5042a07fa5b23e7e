#pragma once

#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QString>

struct ProgramEnvironment;

// What the shared window pieces (the dialog frame, the placing of the full-screen exercise
// screens) need to know of the program: where the working area lies on the screen and whether
// Tavok runs in ordinary windows ("win"), the screen it works on, the width that picks the
// pictures' size class and the program's folder (for DATA/). Start-up hands it over once
// the working area is fixed (and again when a compositor has put the main screen on another
// output); the pieces never read the program-wide state themselves.
struct WindowContext {
    QRect workingArea{0, 0, 1024, 768}; // on the desktop, in Qt's (logical) coordinates
    bool windowed = false;
    QPointer<QScreen> screen; // the screen the working area is on; none: the primary one
    int screenWidth = 1024;   // the working width the layouts are made for (ScreenWidth)
    QString programFolder;    // ProgramFolder, ending with '/'
};

// The values of the program's environment that the pieces need; the working area lies on
// `screen` (its top-left counted from the screen's).
WindowContext windowContextOf(const ProgramEnvironment &env, QScreen *screen = nullptr);

void setWindowContext(const WindowContext &context);
const WindowContext &windowContext();
