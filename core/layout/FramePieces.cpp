#include "core/layout/FramePieces.h"

#include "core/layout/FrameLayout.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {

enum Edge { Top = 1, Left = 2, Right = 4, Bottom = 8 };

struct PieceLook {
    int outerEdges;
    // The light line where the piece meets the content: a row and a column in the
    // piece's own coordinates (-1: none) and the stretch of each that belongs to it.
    int lineRow, lineRowFromX, lineRowToX;
    int lineColumn, lineColumnFromY, lineColumnToY;
};

PieceLook lookOf(int piece)
{
    using namespace FrameLayout;
    const QSize s = pieceSize(piece);
    const int w = s.width(), h = s.height();
    switch (piece) {
    case TopLeft: return {Top | Left, h - 1, LeftMargin - 1, w - 1, LeftMargin - 1, h - 1, h - 1};
    case TopEdge: return {Top, h - 1, 0, w - 1, -1, 0, 0};
    case TopRight: return {Top | Right, h - 1, 0, w - RightMargin, w - RightMargin, h - 1, h - 1};
    case LeftEdge: return {Left, -1, 0, 0, w - 1, 0, h - 1};
    case RightEdge: return {Right, -1, 0, 0, 0, 0, h - 1};
    case BottomEdge: return {Bottom, 0, 0, w - 1, -1, 0, 0};
    case BottomLeft: return {Left | Bottom, 0, w - 1, w - 1, w - 1, 0, 0};
    case BottomRight: return {Right | Bottom, 0, 0, 0, 0, 0, 0};
    default: return {0, -1, 0, 0, -1, 0, 0};
    }
}

// Colour at a distance from the outer edge: a three-pixel bevel that darkens towards the blue.
QRgb bevelColour(int distance)
{
    static const QRgb shades[] = {qRgb(0xA9, 0xCB, 0xE8), qRgb(0x7B, 0xA7, 0xD0), qRgb(0x4F, 0x86, 0xB8)};
    if (distance < 3)
        return shades[distance];
    return QRgb(0xFF000000u | FrameColours::Blue);
}

QImage drawPiece(int piece)
{
    const QSize s = FrameLayout::pieceSize(piece);
    const PieceLook look = lookOf(piece);
    QImage img(s, QImage::Format_RGB888);
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            int distance = 1000;
            if (look.outerEdges & Top) distance = std::min(distance, y);
            if (look.outerEdges & Left) distance = std::min(distance, x);
            if (look.outerEdges & Right) distance = std::min(distance, s.width() - 1 - x);
            if (look.outerEdges & Bottom) distance = std::min(distance, s.height() - 1 - y);
            img.setPixel(x, y, bevelColour(distance));
        }
    }
    const QRgb line = QRgb(0xFF000000u | FrameColours::InnerLine);
    if (look.lineRow >= 0)
        for (int x = look.lineRowFromX; x <= look.lineRowToX; ++x)
            img.setPixel(x, look.lineRow, line);
    if (look.lineColumn >= 0)
        for (int y = look.lineColumnFromY; y <= look.lineColumnToY; ++y)
            img.setPixel(look.lineColumn, y, line);

    if (piece == FrameLayout::TopRight) {
        // The close mark, placed where a dialog's close-mark square falls in this corner.
        const int pieceLeft = -s.width(); // the corner sits at client width - its own width
        QRect mark = FrameLayout::closeMarkRect(0).translated(-pieceLeft, 0);
        QPainter p(&img);
        p.fillRect(mark, QColor(0x14, 0x3A, 0x5C));
        p.setPen(QColor(0x7B, 0xA7, 0xD0));
        p.drawRect(mark.adjusted(0, 0, -1, -1));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(0xE6, 0xF5, 0xFF), 2, Qt::SolidLine, Qt::FlatCap));
        const QRect cross = mark.adjusted(4, 4, -4, -4);
        p.drawLine(cross.topLeft(), cross.bottomRight() + QPoint(1, 1));
        p.drawLine(cross.topRight() + QPoint(1, 0), cross.bottomLeft() + QPoint(0, 1));
    }
    return img;
}

} // namespace

QList<QImage> makeFramePieces()
{
    QList<QImage> pieces;
    for (int i = 0; i < FrameLayout::PieceCount; ++i)
        pieces.append(drawPiece(i));
    return pieces;
}
