/*
 * Provides the drawing basics that the picture code shares: answer colours, bold type fitted to a
 * width, text centred by its outline, and blank images. An image gets size times scale pixels and
 * carries the scale as its device pixel ratio, so painters and logicalRect() both work in logical
 * pixels. No function keeps state between calls.
 */
#include "core/pictures/PictureStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Style {

QColor answerColour(int value)
{
    switch (value) {
    case 1: return QColor(0x2f, 0x6d, 0xff); // blue
    case 2: return QColor(0xff, 0xd2, 0x1f); // yellow
    case 3: return QColor(0x1f, 0xc2, 0x4f); // green
    case 4: return QColor(0xf2, 0x35, 0x35); // red
    }
    return Ink;
}

QFont boldFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // Callers pass truncated fractions of a picture's side, which can reach 0, and Qt accepts only
    // pixel sizes above 0.
    font.setPixelSize(std::max(1, pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int fittingPixelSize(const QStringList &texts, int maxWidth, int maxPixels)
{
    for (int size = maxPixels; size > 6; --size) {
        const QFontMetricsF metrics(boldFont(size));
        bool fits = true;
        for (const QString &text : texts)
            fits = fits && metrics.horizontalAdvance(text) <= maxWidth;
        if (fits)
            return size;
    }
    // The floor is returned unmeasured, so a text may still be wider than maxWidth here.
    return 6;
}

void drawCentredText(QPainter &painter, const QString &text, QPointF centre)
{
    // Horizontally by the glyphs' ink, vertically by the capital height, so that
    // words with and without umlauts share one baseline.
    QPainterPath path;
    path.addText(0, 0, painter.font(), text);
    const QRectF ink = path.boundingRect();
    const qreal capHeight = QFontMetricsF(painter.font()).capHeight();
    // The baseline goes half a capital below the centre: with capHeight 20 and centre y 50 it lies
    // at 60, and capitals fill 40 to 60.
    path.translate(centre.x() - ink.center().x(), centre.y() + capHeight / 2);
    painter.fillPath(path, painter.pen().color());
}

QSize scaledSize(QSize size, qreal scale)
{
    return {std::max(1, qRound(size.width() * scale)), std::max(1, qRound(size.height() * scale))};
}

namespace {

QImage scaledImage(QSize size, qreal scale, QImage::Format format)
{
    QImage image(scaledSize(size, scale), format);
    if (scale != 1.0)
        image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

QImage opaqueImage(QSize size, const QColor &fill, qreal scale)
{
    QImage image = scaledImage(size, scale, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage transparentImage(QSize size, qreal scale)
{
    QImage image = scaledImage(size, scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

QRectF logicalRect(const QImage &image)
{
    return QRectF(QPointF(0, 0), image.deviceIndependentSize());
}

} // namespace Style
