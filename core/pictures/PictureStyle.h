#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The look of Tavok's pictures: a calm, dark blue-grey frame around dark
// surfaces, light type, and four saturated answer colours.
namespace Style {

// The four answer colours, values 1..4: blue, yellow, green, red.
QColor answerColour(int value);

inline const QColor Ink(0xea, 0xee, 0xf4);          // neutral type and dots
inline const QColor Card(0x26, 0x2e, 0x39);         // stimulus cards
inline const QColor CardLine(0x3b, 0x47, 0x57);
inline const QColor AnswerArea(0x13, 0x18, 0x1f);   // behind the answers (item 88)
inline const QColor AnswerAreaLine(0x2a, 0x34, 0x41);
inline const QColor Panel(0x27, 0x27, 0x27);        // the main panel's own colour
inline const QColor Caption(0xd2, 0xdc, 0xf0);      // captions on the main screen
inline const QColor UserCaption(0xc4, 0xfd, 0xe4);
inline const QColor Accent(0x7f, 0xb8, 0xe6);       // pointer-over highlight

// Arial bold (fontconfig maps it to Liberation Sans) at a pixel size.
QFont boldFont(int pixelSize);

// The largest pixel size, at most maxPixels, at which every text fits maxWidth.
int fittingPixelSize(const QStringList &texts, int maxWidth, int maxPixels);

// Draws text in the pen colour centred on a point: across by the ink of its
// glyphs, up and down by the capital height.
void drawCentredText(QPainter &painter, const QString &text, QPointF centre);

// A new picture of `size` logical pixels drawn for `scale` device pixels each (its pixel size
// rounded, its device pixel ratio the scale): opaque (filled) or fully transparent. A painter
// on it draws in logical pixels.
QImage opaqueImage(QSize size, const QColor &fill, qreal scale = 1.0);
QImage transparentImage(QSize size, qreal scale = 1.0);

// The pixel size of `size` logical pixels at `scale`.
QSize scaledSize(QSize size, qreal scale);

// A picture's area in logical pixels, from (0, 0).
QRectF logicalRect(const QImage &image);

} // namespace Style
