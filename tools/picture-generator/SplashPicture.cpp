/*
 * Paints the start-up picture in layers, later ones over earlier: a vertical gradient with a
 * border, four coloured tiles around a middle one, then two lines of centred text. All positions
 * are in pixels of the fixed Width by Height image, which is converted to 24-bit RGB at the end.
 */
#include "SplashPicture.h"

#include "core/pictures/PictureStyle.h"

#include <QLinearGradient>
#include <QPainter>

QImage SplashPicture::draw()
{
    QImage image = Style::opaqueImage(QSize(Width, Height), Style::AnswerArea);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient shade(0, 0, 0, Height);
    shade.setColorAt(0.0, Style::Card);
    shade.setColorAt(1.0, Style::AnswerArea);
    p.fillRect(image.rect(), shade);
    p.setPen(QPen(Style::CardLine, 3));
    p.setBrush(Qt::NoBrush);
    // The inset of 1.5 is half the pen width, so the whole 3 pixel stroke stays inside the image.
    p.drawRect(QRectF(1.5, 1.5, Width - 3, Height - 3));

    // Four answer tiles around a middle one, as on the run screen.
    const QPointF centre(Width / 2.0, 118);
    const qreal tile = 34;
    // Indexed by value - 1: answer 1 lies above the centre, 2 left, 3 right and 4 below.
    const QPointF offsets[4] = {{0, -52}, {-70, 0}, {70, 0}, {0, 52}};
    for (int value = 1; value <= 4; ++value) {
        p.setPen(Qt::NoPen);
        p.setBrush(Style::answerColour(value));
        p.drawRoundedRect(QRectF(centre + offsets[value - 1] - QPointF(tile / 2, tile / 2), QSizeF(tile, tile)), 6, 6);
    }
    p.setBrush(Style::Card);
    p.setPen(QPen(Style::Ink, 2));
    p.drawRoundedRect(QRectF(centre - QPointF(tile / 2, tile / 2), QSizeF(tile, tile)), 6, 6);

    p.setPen(Style::Ink);
    p.setFont(Style::boldFont(44));
    Style::drawCentredText(p, QStringLiteral("Tavok"), QPointF(Width / 2.0, 214));
    p.setPen(Style::Caption);
    p.setFont(Style::boldFont(15));
    Style::drawCentredText(p, QStringLiteral("Valdorn"), QPointF(Width / 2.0, 254));
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}
