#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// Tavok's icon as a few plain shapes on a 256 x 256 grid: the dark plate, the four answer
// tiles around the middle and the middle picture. The same shapes give the scalable SVG
// and every PNG size, so they can never disagree.
struct IconShape {
    enum Kind { RoundedRect, Circle } kind = RoundedRect;
    QRectF rect;       // in grid units
    double radius = 0; // corner radius of a rounded rectangle
    QColor fill;
};

constexpr int IconGrid = 256;

QList<IconShape> tavokIconShapes();

// The shapes as a standalone SVG document (UTF-8).
QByteArray iconSvg(const QList<IconShape> &shapes);

// Paints the shapes into target (any size; the grid is scaled to it).
void paintIcon(QPainter &painter, const QRectF &target, const QList<IconShape> &shapes);
