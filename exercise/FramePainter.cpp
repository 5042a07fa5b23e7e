/*
 * Paints the run screen's frame from tiled scheme pictures and, on request, the label box.
 */
#include "exercise/FramePainter.h"

#include "data/BitmapList.h"
#include "data/FrameTiling.h"
#include "data/PictureItems.h"
#include "exercise/RunScreenLayout.h"

#include <QPainter>

void paintFrame(QPainter &painter, const BitmapList &scheme, int width, int height, bool withBox, int screenWidth)
{
    using namespace SchemeItems;
    const QList<FramePiece> pieces = tiledFramePieces(
        QSize(width, height), scheme,
        {RunTopEdge, RunBottomEdge, RunLeftEdge, RunRightEdge, RunTopLeft, RunTopRight, RunBottomLeft, RunBottomRight});
    drawFramePieces(painter, scheme, pieces);

    if (withBox) {
        // Drawn after the frame so that it lies on top. It is centred across the width, and its
        // offset counts down from the upper side of the bottom edge.
        painter.drawPixmap((width - scheme.width(RunLabelBox)) / 2,
                           height - scheme.height(RunBottomEdge) + labelBoxOffset(screenWidth),
                           scheme.pixmap(RunLabelBox));
    }
}
