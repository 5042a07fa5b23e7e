#include "core/pictures/FrameTiling.h"

#include "core/pictures/BitmapList.h"

#include <QPainter>

namespace {

void tile(QList<FramePiece> &out, int item, QSize piece, QPoint start, bool horizontal, int length)
{
    const int step = horizontal ? piece.width() : piece.height();
    if (piece.isEmpty())
        return;
    for (int pos = 0; pos < length; pos += step) {
        const int part = std::min(step, length - pos);
        if (horizontal)
            out.append({item, QRect(start.x() + pos, start.y(), part, piece.height())});
        else
            out.append({item, QRect(start.x(), start.y() + pos, piece.width(), part)});
    }
}

} // namespace

QList<FramePiece> tiledFramePieces(QSize client, const BitmapList &list, const FramePieceItems &i)
{
    const int w = client.width();
    const int h = client.height();
    QList<FramePiece> pieces;
    tile(pieces, i.topEdge, list.size(i.topEdge), {0, 0}, true, w);
    tile(pieces, i.bottomEdge, list.size(i.bottomEdge), {0, h - list.height(i.bottomEdge)}, true, w);
    tile(pieces, i.leftEdge, list.size(i.leftEdge), {0, 0}, false, h);
    tile(pieces, i.rightEdge, list.size(i.rightEdge), {w - list.width(i.rightEdge), 0}, false, h);
    pieces.append({i.topLeft, QRect(QPoint(0, 0), list.size(i.topLeft))});
    pieces.append({i.topRight, QRect(QPoint(w - list.width(i.topRight), 0), list.size(i.topRight))});
    pieces.append({i.bottomLeft, QRect(QPoint(0, h - list.height(i.bottomLeft)), list.size(i.bottomLeft))});
    pieces.append({i.bottomRight, QRect(QPoint(w - list.width(i.bottomRight), h - list.height(i.bottomRight)),
                                        list.size(i.bottomRight))});
    return pieces;
}

void drawFramePieces(QPainter &painter, const BitmapList &list, const QList<FramePiece> &pieces)
{
    // Each copy covers the device pixels between its rounded edges, so that neighbours share
    // their edge wherever a logical pixel is a fraction of device pixels (2.34375, 1.875 ...):
    // mapped one by one, a copy's end fell inside a pixel the next copy did not start in, and
    // the window's black showed there as a line across the frame.
    const QTransform toDevice = painter.deviceTransform();
    const bool plainScale = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
    const QTransform toLogical = toDevice.inverted();
    for (const FramePiece &piece : pieces) {
        const QPixmap pixmap = list.pixmap(piece.item);
        const qreal ratio = pixmap.devicePixelRatio();
        QRectF target(piece.target);
        QSizeF part = QSizeF(piece.target.size()) * ratio;
        if (plainScale) {
            const QRectF exact = toDevice.mapRect(target);
            const QRect device(QPoint(qRound(exact.left()), qRound(exact.top())),
                               QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
            if (device.isEmpty())
                continue;
            target = toLogical.mapRect(QRectF(device));
            // The source part in the picture's own pixels; an edge piece is the same all along,
            // so a copy a pixel longer than its picture takes the picture stretched by that pixel.
            part = QSizeF(device.width() * ratio / toDevice.m11(), device.height() * ratio / toDevice.m22())
                       .boundedTo(QSizeF(pixmap.size()));
        }
        painter.drawPixmap(target, pixmap, QRectF(QPointF(0, 0), part));
    }
}
