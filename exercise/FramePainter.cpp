#include "exercise/FramePainter.h"

#include "data/BitmapList.h"
#include "data/FrameTiling.h"
#include "exercise/RunScreenLayout.h"

#include <QPainter>

namespace {

enum FramePieceItem {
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

} // namespace

void paintFrame(QPainter &painter, const BitmapList &scheme, int width, int height, bool withBox, int screenWidth)
{
    const QList<FramePiece> pieces = tiledFramePieces(
        QSize(width, height), scheme,
        {TopEdge, BottomEdge, LeftEdge, RightEdge, TopLeftCorner, TopRightCorner, BottomLeftCorner, BottomRightCorner});
    drawFramePieces(painter, scheme, pieces);

    if (withBox) {
        painter.drawPixmap((width - scheme.width(LabelBox)) / 2,
                           height - scheme.height(BottomEdge) + labelBoxOffset(screenWidth),
                           scheme.pixmap(LabelBox));
    }
}
