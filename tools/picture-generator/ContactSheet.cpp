/*
 * Arranges pictures in wrapping rows on one sheet, in two passes. The first pass fixes each
 * position and the total height, which must be known before the sheet can be created; the second
 * draws caption and picture by the same index.
 */
#include "ContactSheet.h"

#include "core/pictures/PictureStyle.h"

#include <QPainter>

#include <algorithm>

QImage contactSheet(const QList<QImage> &images)
{
    constexpr int sheetWidth = 1400, gap = 10, label = 16;
    // Lay out in rows first to learn the height.
    QList<QPoint> places;
    int x = gap, y = gap, rowHeight = 0;
    for (const QImage &image : images) {
        // Capping w at 1380 means a picture at the left margin always fits (10 + 1380 + 10 =
        // 1400), so the first one never wraps.
        const int w = std::min(image.width(), sheetWidth - 2 * gap);
        if (x + w + gap > sheetWidth) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        places.append({x, y + label});
        x += w + gap;
        rowHeight = std::max(rowHeight, image.height());
    }
    QImage sheet(sheetWidth, y + rowHeight + label + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&sheet);
    painter.setFont(Style::boldFont(12));
    for (int i = 0; i < images.size(); ++i) {
        painter.setPen(Qt::black);
        painter.drawText(places[i] + QPoint(0, -4), QStringLiteral("%1  %2x%3").arg(i).arg(images[i].width()).arg(images[i].height()));
        painter.drawImage(places[i], images[i]);
    }
    return sheet;
}
