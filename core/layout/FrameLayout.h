#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Arithmetic of the painted frame shared by every framed dialog.
namespace FrameLayout {

// Margins the eight frame pieces leave round the content panel.
constexpr int LeftMargin = 23;
constexpr int TopMargin = 47;
constexpr int RightMargin = 23;
constexpr int BottomMargin = 24;

// Items of the frame picture list.
enum Piece {
    TopLeft = 0,
    RightEdge = 1,
    TopEdge = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomEdge = 5,
    BottomRight = 6,
    LeftEdge = 7,
    PieceCount = 8
};

QSize pieceSize(int piece);

struct Placement {
    int piece;
    QPoint at;
    bool operator==(const Placement &) const = default;
};

// Every piece to copy for a client area of the given size, in painting order:
// top edge tiles, top corners, side pairs, bottom edge tiles, bottom corners.
// Tiles are never cut; each edge gets at least one tile; corners go over the tiles.
QList<Placement> placements(QSize client);

// The 17 x 17 close mark in the top-right corner.
QRect closeMarkRect(int clientWidth);

// Top-left of the title text.
constexpr QPoint titlePosition() { return {27, 19}; }

// Point size of the title: 12 up to 100 pixels per inch, else the whole part of 96 / ppi * 12.
int titlePointSize(int pixelsPerInch);

// Where the content panel sits and how large the client area is around it.
constexpr QPoint panelPosition() { return {LeftMargin, TopMargin}; }
QSize clientSizeForPanel(QSize panel);

// Top-left that centres a window on the working screen; halves round toward zero.
QPoint centredTopLeft(QSize window, int screenWidth, int screenHeight);

} // namespace FrameLayout
