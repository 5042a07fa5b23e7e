/*
 * Paints a frame by letting tiledFramePieces work out the pieces for the given size and
 * drawFramePieces draw them. The optional box comes last, so it covers the pieces wherever they
 * overlap.
 */
#include "core/layout/FramePainter.h"

#include "core/pictures/BitmapList.h"
#include "core/pictures/FrameTiling.h"
#include "core/pictures/PictureItems.h"
#include "core/layout/RunScreenLayout.h"

#include <QPainter>

void paintFrame(QPainter &painter, const BitmapList &scheme, int width, int height, bool withBox, int screenWidth)
{
    using namespace SchemeItems;
    const QList<FramePiece> pieces = tiledFramePieces(
        QSize(width, height), scheme,
        {RunTopEdge, RunBottomEdge, RunLeftEdge, RunRightEdge, RunTopLeft, RunTopRight, RunBottomLeft, RunBottomRight});
    drawFramePieces(painter, scheme, pieces);

    if (withBox) {
        // The box is placed from the top of the bottom edge, so a bottom edge picture of another
        // height moves it too.
        painter.drawPixmap((width - scheme.width(RunLabelBox)) / 2,
                           height - scheme.height(RunBottomEdge) + labelBoxOffset(screenWidth),
                           scheme.pixmap(RunLabelBox));
    }
}
