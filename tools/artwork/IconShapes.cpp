/*
 * Holds the icon as a list of shapes and turns such a list either into SVG text or into painter
 * calls. Both ways walk the list from front to back, so later shapes cover earlier ones and the
 * order of the list is part of the picture. Neither changes the list or keeps anything between
 * calls.
 */
#include "IconShapes.h"

#include <QPainter>

QList<IconShape> tavokIconShapes()
{
    // The plate comes first because it would hide everything painted before it.
    const QColor plate(0x23, 0x39, 0x5d);
    return {
        {IconShape::RoundedRect, QRectF(8, 8, 240, 240), 44, plate},
        {IconShape::RoundedRect, QRectF(100, 22, 56, 56), 10, QColor(0xd7, 0x26, 0x3d)},  // top: red
        {IconShape::RoundedRect, QRectF(22, 100, 56, 56), 10, QColor(0x2e, 0x9e, 0x4f)},  // left: green
        {IconShape::RoundedRect, QRectF(178, 100, 56, 56), 10, QColor(0x2f, 0x6f, 0xdf)}, // right: blue
        {IconShape::RoundedRect, QRectF(100, 178, 56, 56), 10, QColor(0xf2, 0xc1, 0x4e)}, // bottom: yellow
        {IconShape::RoundedRect, QRectF(92, 92, 72, 72), 14, QColor(0xff, 0xff, 0xff)},   // the middle picture
        {IconShape::Circle, QRectF(108, 108, 40, 40), 0, QColor(0xd7, 0x26, 0x3d)},
    };
}

QByteArray iconSvg(const QList<IconShape> &shapes)
{
    // The size is written out here, so a change of IconGrid has to be made in this text as well.
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const IconShape &shape : shapes) {
        // Gives #rrggbb without the alpha value, so shapes must be opaque to look the same in SVG
        // and PNG.
        const QByteArray fill = shape.fill.name().toLatin1();
        if (shape.kind == IconShape::Circle) {
            // The radius comes from the width alone, so the rectangle has to be square. The icon's
            // circle, 108 + 40 / 2, gets its centre at 128, 128 and radius 20.
            svg += "  <circle cx=\"" + QByteArray::number(shape.rect.center().x()) + "\" cy=\""
                   + QByteArray::number(shape.rect.center().y()) + "\" r=\"" + QByteArray::number(shape.rect.width() / 2)
                   + "\" fill=\"" + fill + "\"/>\n";
        } else {
            svg += "  <rect x=\"" + QByteArray::number(shape.rect.x()) + "\" y=\"" + QByteArray::number(shape.rect.y())
                   + "\" width=\"" + QByteArray::number(shape.rect.width()) + "\" height=\""
                   + QByteArray::number(shape.rect.height()) + "\" rx=\"" + QByteArray::number(shape.radius)
                   + "\" fill=\"" + fill + "\"/>\n";
        }
    }
    return svg + "</svg>\n";
}

void paintIcon(QPainter &painter, const QRectF &target, const QList<IconShape> &shapes)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // Comes after the move, so the offset itself is not scaled. With a target at x = 20 and 159
    // wide, grid position 256 lands at 20 + 159 = 179.
    painter.scale(target.width() / IconGrid, target.height() / IconGrid);
    painter.setPen(Qt::NoPen);
    for (const IconShape &shape : shapes) {
        painter.setBrush(shape.fill);
        if (shape.kind == IconShape::Circle)
            painter.drawEllipse(shape.rect);
        else
            painter.drawRoundedRect(shape.rect, shape.radius, shape.radius);
    }
    painter.restore();
}
