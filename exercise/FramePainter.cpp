#include "exercise/FramePainter.h"

#include "data/BitmapList.h"
#include "exercise/RunScreenLayout.h"

#include <QPainter>

namespace {

enum FramePiece {
    TopLeftCorner = 24,
    RightEdge = 25,
    BottomLeftCorner = 26,
    TopRightCorner = 27,
    LeftEdge = 28,
    BottomRightCorner = 29,
    BottomEdge = 30,
    TopEdge = 31,
    LabelBox = 32,
};

void tileRight(QPainter &painter, const BitmapList &scheme, int piece, int y, int width)
{
    const QPixmap pixmap = scheme.pixmap(piece);
    const int step = pixmap.width();
    if (step <= 0)
        return;
    for (int x = 0; x < width; x += step)
        painter.drawPixmap(x, y, pixmap, 0, 0, std::min(step, width - x), pixmap.height());
}

void tileDown(QPainter &painter, const BitmapList &scheme, int piece, int x, int height)
{
    const QPixmap pixmap = scheme.pixmap(piece);
    const int step = pixmap.height();
    if (step <= 0)
        return;
    for (int y = 0; y < height; y += step)
        painter.drawPixmap(x, y, pixmap, 0, 0, pixmap.width(), std::min(step, height - y));
}

} // namespace

void paintFrame(QPainter &painter, const BitmapList &scheme, int width, int height, bool withBox, int screenWidth)
{
    tileRight(painter, scheme, TopEdge, 0, width);
    tileRight(painter, scheme, BottomEdge, height - scheme.height(BottomEdge), width);
    tileDown(painter, scheme, LeftEdge, 0, height);
    tileDown(painter, scheme, RightEdge, width - scheme.width(RightEdge), height);

    painter.drawPixmap(0, 0, scheme.pixmap(TopLeftCorner));
    painter.drawPixmap(width - scheme.width(TopRightCorner), 0, scheme.pixmap(TopRightCorner));
    painter.drawPixmap(0, height - scheme.height(BottomLeftCorner), scheme.pixmap(BottomLeftCorner));
    painter.drawPixmap(width - scheme.width(BottomRightCorner), height - scheme.height(BottomRightCorner),
                       scheme.pixmap(BottomRightCorner));

    if (withBox) {
        painter.drawPixmap((width - scheme.width(LabelBox)) / 2,
                           height - scheme.height(BottomEdge) + labelBoxOffset(screenWidth),
                           scheme.pixmap(LabelBox));
    }
}
