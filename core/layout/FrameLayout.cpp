/*
 * Computes the geometry of a dialog frame from fixed piece sizes, without painting anything. The
 * order of the list from placements matters: pieces appended later cover the ends of tiles that
 * reach under them. clientSizeForPanel adds the same margins that placements uses for the side and
 * bottom pieces, so a panel of that size fits between them.
 */
#include "core/layout/FrameLayout.h"

namespace FrameLayout {

QSize pieceSize(int piece)
{
    switch (piece) {
    case TopLeft: return {24, 47};
    case RightEdge: return {23, 47};
    case TopEdge: return {135, 47};
    case TopRight: return {135, 47};
    case BottomLeft: return {23, 24};
    case BottomEdge: return {159, 24};
    case BottomRight: return {23, 24};
    case LeftEdge: return {23, 47};
    default: return {};
    }
}

QList<Placement> placements(QSize client)
{
    const int w = client.width();
    const int h = client.height();
    const int topStep = pieceSize(TopEdge).width();
    const int sideStep = pieceSize(LeftEdge).height();
    const int bottomStep = pieceSize(BottomEdge).width();
    const int cornerWidth = pieceSize(TopRight).width();

    QList<Placement> out;
    int x = pieceSize(TopLeft).width();
    // For w = 400, tiles go to x = 24 and 159; the next x, 294, is not below 400 - 135 = 265. The
    // second tile reaches under the corner at 265, which is appended later.
    do {
        out.append({TopEdge, {x, 0}});
        x += topStep;
    } while (x < w - cornerWidth);

    out.append({TopLeft, {0, 0}});
    out.append({TopRight, {w - cornerWidth, 0}});

    int y = TopMargin;
    do {
        out.append({LeftEdge, {0, y}});
        out.append({RightEdge, {w - RightMargin, y}});
        y += sideStep;
    } while (y < h - BottomMargin);

    x = LeftMargin;
    do {
        out.append({BottomEdge, {x, h - BottomMargin}});
        x += bottomStep;
    } while (x < w - RightMargin);

    out.append({BottomLeft, {0, h - BottomMargin}});
    out.append({BottomRight, {w - pieceSize(BottomRight).width(), h - BottomMargin}});
    return out;
}

QRect closeMarkRect(int clientWidth)
{
    return {clientWidth - 42, 18, 17, 17};
}

// Multiplying first keeps the precision: at 120 pixels per inch 1152 / 120 gives 9, whereas 96 /
// 120 in integers would already be 0.
int titlePointSize(int pixelsPerInch)
{
    if (pixelsPerInch <= 100)
        return 12;
    // 96 / ppi * 12 without a rounding step in between.
    return 96 * 12 / pixelsPerInch;
}

QSize clientSizeForPanel(QSize panel)
{
    return {panel.width() + LeftMargin + RightMargin, panel.height() + TopMargin + BottomMargin};
}

QPoint centredTopLeft(QSize window, int screenWidth, int screenHeight)
{
    return {(screenWidth - window.width()) / 2, (screenHeight - window.height()) / 2};
}

} // namespace FrameLayout
