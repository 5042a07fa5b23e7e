#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class BitmapList;
class QPainter;

// Which items of a picture list make up a window frame.
struct FramePieceItems {
    int topEdge, bottomEdge, leftEdge, rightEdge;
    int topLeft, topRight, bottomLeft, bottomRight;
};

// One copy of a piece: the piece's top-left part of target's size, drawn at target.
struct FramePiece {
    int item;
    QRect target;
};

// A frame round a client area: edges tiled from the top-left, the last copy cut at the far
// end, then the corners over the edges. Pieces are copied one to one, never stretched.
QList<FramePiece> tiledFramePieces(QSize client, const BitmapList &list, const FramePieceItems &items);

void drawFramePieces(QPainter &painter, const BitmapList &list, const QList<FramePiece> &pieces);
