#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// What the window system tells of its screens before Tavok chooses its scale: each screen's
// size and place (in Qt's order), the primary one, and where the pointer is (X11 only: a
// Wayland client learns that only over its own windows).
struct ScreensSeen {
    struct Screen {
        QSize size;
        QRect geometry;
        int depth = 24;
    };
    QList<Screen> screens;
    int primary = 0;
    QPoint pointer;
    bool pointerKnown = false;
    QString platform;
    bool fromXServer = false; // read straight from the X server, not through Qt

    QList<QSize> sizes() const;
    QList<QRect> geometries() const;
};

// The screens of the running application.
ScreensSeen readScreens();

// The screens before the program's application object exists (Qt takes its scale factors only
// then): a single X11 screen straight from the X server, any other through a short-lived
// application object.
ScreensSeen probeScreens(int argc, char **argv);
