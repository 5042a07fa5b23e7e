#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

class BitmapList;

// What the run screen's layout depends on besides the screen size: the sizes of
// the pictures it shows and of the frame pieces painted round it.
struct RunScreenPictureSizes {
    QSize background;      // HauptBMListe 88, the answer area
    QSize picture;         // HauptBMListe 1; every answer and stimulus picture has this size
    int leftEdgeWidth = 0;    // SchemeBMPliste 28
    int rightEdgeWidth = 0;   // SchemeBMPliste 25
    int topEdgeHeight = 0;    // SchemeBMPliste 31
    int bottomEdgeHeight = 0; // SchemeBMPliste 30

    static RunScreenPictureSizes fromLists(const BitmapList &haupt, const BitmapList &scheme);
};

// Positions of the run screen's controls. Rectangles of the pictures are relative to
// backpanel; everything else is relative to the screen's client area.
struct RunScreenLayout {
    QRect backpanel;
    std::array<QRect, 4> answers;   // Oben, Links, Rechts, Unten (positions 1..4)
    QRect middle;                   // Mitte
    std::array<QRect, 4> displaced; // XOben, XLinks, XRechts, XUnten
    std::array<QRect, 4> bars;      // oklabel1 left, OKLabel2 right, OKlabel3 top, oklabel4 bottom
    QPoint typeLabelTopLeft;        // SpielartLabel; it sizes itself to its text
    int typeLabelPointSize = 0;
    QRect timeLabel;                // Zeitlabel
    QRect countLabel;               // Countlabel
    int labelPointSize = 0;         // Zeitlabel and Countlabel
};

// Offset of the label box below the top of the bottom frame bar: 6, 7 or 10 by screen class.
int labelBoxOffset(int screenWidth);

// Layout for a screen of class screenClass(screenWidth) and client size width x height.
RunScreenLayout computeRunScreenLayout(int screenWidth, int width, int height, const RunScreenPictureSizes &sizes);

// Pixel height of a font of the given point size on the 96 dpi screen the layout is made for,
// so that texts fit their fixed label boxes whatever the display reports as its resolution.
int pointsToPixels(int points);
