#include "core/pictures/SchemePictures.h"

#include "core/pictures/PictureStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace SchemePictures {

namespace {

// ---------------------------------------------------------------- frames

// The colour of a frame band at `depth` pixels in from the screen's edge, for a
// band `thickness` pixels thick: a dark outer line, a slate body that darkens
// inwards, a fine light line and a dark groove where the band meets the inside.
QColor frameColour(int depth, int thickness)
{
    const int fromInside = thickness - 1 - depth;
    if (depth == 0)
        return QColor(0x0c, 0x10, 0x15);
    if (fromInside <= 1)
        return QColor(0x0f, 0x14, 0x1b);
    if (fromInside == 2)
        return QColor(0x5e, 0x70, 0x8a);
    if (depth == 1)
        return QColor(0x4a, 0x5a, 0x70);
    const qreal t = qreal(depth - 2) / std::max(1, thickness - 5);
    const QColor outer(0x3a, 0x48, 0x5c), inner(0x26, 0x30, 0x3e);
    return QColor::fromRgbF(outer.redF() + (inner.redF() - outer.redF()) * t,
                            outer.greenF() + (inner.greenF() - outer.greenF()) * t,
                            outer.blueF() + (inner.blueF() - outer.blueF()) * t);
}

struct Bands {
    int top, right, bottom, left;
};

// A place in logical pixels as a device pixel: where the frame's pieces are cut.
int devicePixel(int logical, qreal scale)
{
    return qRound(logical * scale);
}

// A whole frame round a square hole of one tile. Each pixel belongs to the band
// it is least deep in, measured as a share of that band's thickness, so that the
// corners are mitred even where the bands differ in thickness. Edge pieces cut
// from it are the same all along, so they tile without seams.
// Drawn for `scale` device pixels per logical pixel: each device pixel takes the colour of the
// logical pixel its centre lies in, and the mitre runs through the device pixels.
QImage frameCanvas(const Bands &b, int tile, qreal scale)
{
    const int width = b.left + tile + b.right;
    const int height = b.top + tile + b.bottom;
    QImage canvas = Style::opaqueImage({width, height}, Qt::black, scale);
    const int pixelWidth = canvas.width(), pixelHeight = canvas.height();
    // The hole as the pieces are cut round it (cutFrame). Where a band's inner edge falls
    // inside a device pixel, that pixel may lie outside the hole and in none of the bands by
    // its centre; it takes the inner groove's colour, never the hole's black (which showed as
    // a line along the frame's inner edge at 2.8125, where 24 logical pixels are 67.5).
    const QRect hole(QPoint(devicePixel(b.left, scale), devicePixel(b.top, scale)),
                     QPoint(devicePixel(b.left + tile, scale) - 1, devicePixel(b.top + tile, scale) - 1));
    for (int y = 0; y < pixelHeight; ++y) {
        for (int x = 0; x < pixelWidth; ++x) {
            // Distances of the pixel's centre from the four edges, in logical pixels.
            struct Side {
                qreal depth;
                int thickness;
            } sides[] = {{(y + 0.5) / scale, b.top},
                         {(pixelWidth - x - 0.5) / scale, b.right},
                         {(pixelHeight - y - 0.5) / scale, b.bottom},
                         {(x + 0.5) / scale, b.left}};
            const Side *best = nullptr;
            qreal bestRatio = 1.0;
            for (const Side &side : sides) {
                const qreal ratio = side.depth / side.thickness;
                if (ratio < bestRatio) {
                    bestRatio = ratio;
                    best = &side;
                }
            }
            if (best)
                canvas.setPixelColor(x, y, frameColour(int(best->depth), best->thickness));
            else if (!hole.contains(x, y))
                canvas.setPixelColor(x, y, frameColour(b.left - 1, b.left)); // the inner groove
        }
    }
    return canvas;
}

struct FramePieces {
    QImage topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight;
};

// The canvas of the last frame drawn: the eight pieces of a frame are asked for one by one,
// and drawing a canvas for many device pixels takes a while.
QImage cachedFrameCanvas(const Bands &b, int tile, qreal scale)
{
    static QMutex mutex;
    static std::tuple<int, int, int, int, int, qreal> key{-1, 0, 0, 0, 0, 0.0};
    static QImage canvas;
    const auto wanted = std::make_tuple(b.top, b.right, b.bottom, b.left, tile, scale);
    QMutexLocker lock(&mutex);
    if (wanted != key) {
        canvas = frameCanvas(b, tile, scale);
        key = wanted;
    }
    return canvas;
}

FramePieces cutFrame(const Bands &b, int tile, qreal scale)
{
    const QImage c = cachedFrameCanvas(b, tile, scale);
    // Cuts in logical pixels, rounded to device pixels.
    const auto at = [scale](int logical) { return devicePixel(logical, scale); };
    const int w = b.left + tile + b.right, h = b.top + tile + b.bottom;
    const auto cut = [&](int x, int y, int width, int height) {
        QImage piece = c.copy(at(x), at(y), at(x + width) - at(x), at(y + height) - at(y));
        piece.setDevicePixelRatio(c.devicePixelRatio());
        return piece;
    };
    return {
        cut(0, 0, b.left, b.top),
        cut(b.left, 0, tile, b.top),
        cut(w - b.right, 0, b.right, b.top),
        cut(0, b.top, b.left, tile),
        cut(w - b.right, b.top, b.right, tile),
        cut(0, h - b.bottom, b.left, b.bottom),
        cut(b.left, h - b.bottom, tile, b.bottom),
        cut(w - b.right, h - b.bottom, b.right, b.bottom),
    };
}

// The black box behind the run screen's time and count labels. It stands on the
// bottom frame bar, `offset` pixels below the bar's top, so its corners show the
// bar itself.
QImage labelBox(const PictureClass &pc, int offset, qreal scale)
{
    QImage image = Style::opaqueImage(pc.labelBox, Qt::black, scale);
    for (int y = 0; y < image.height(); ++y) {
        const int logicalY = int((y + 0.5) / scale);
        const int depth = pc.runBottom - 1 - (offset + logicalY); // from the screen's bottom edge
        const QColor colour = depth >= 0 ? frameColour(depth, pc.runBottom) : QColor(Qt::black);
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, colour);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x5e, 0x70, 0x8a), 1.0));
    painter.setBrush(Qt::black);
    const qreal radius = pc.px(6);
    painter.drawRoundedRect(Style::logicalRect(image).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return image;
}

// ---------------------------------------------------------------- buttons

enum class Look { Rest, Over, Pressed };

struct ButtonColours {
    QColor top, bottom, border;
};

ButtonColours smallButtonColours(bool user, Look look)
{
    if (user) {
        switch (look) {
        case Look::Rest: return {QColor(0x2f, 0x5a, 0x55), QColor(0x23, 0x45, 0x42), QColor(0x4f, 0x8f, 0x86)};
        case Look::Over: return {QColor(0x3a, 0x6e, 0x68), QColor(0x2b, 0x55, 0x50), QColor(0x9f, 0xe8, 0xd6)};
        case Look::Pressed: return {QColor(0x1b, 0x36, 0x33), QColor(0x23, 0x45, 0x42), QColor(0x9f, 0xe8, 0xd6)};
        }
    }
    switch (look) {
    case Look::Rest: return {QColor(0x3a, 0x4a, 0x60), QColor(0x2c, 0x39, 0x4b), QColor(0x55, 0x68, 0x82)};
    case Look::Over: return {QColor(0x48, 0x5c, 0x77), QColor(0x36, 0x46, 0x5c), Style::Accent};
    case Look::Pressed: return {QColor(0x22, 0x2c, 0x3a), QColor(0x2c, 0x39, 0x4b), Style::Accent};
    }
    return {};
}

// A rounded face without text; the button draws its caption over it.
QImage smallButtonFace(const PictureClass &pc, bool user, Look look, qreal scale)
{
    const ButtonColours colours = smallButtonColours(user, look);
    QImage image = Style::transparentImage(pc.smallButton, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = Style::logicalRect(image).adjusted(1, 1, -1, -1);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    const qreal radius = pc.px(9);
    painter.setPen(QPen(colours.border, look == Look::Rest ? 1.0 : 1.6));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);
    return image;
}

// ---------------------------------------------------------------- exercise-group buttons

QString groupCaption(int group, PictureLanguage language)
{
    const bool english = language == PictureLanguage::English;
    if (group == 1)
        return english ? QStringLiteral("Color & Word") : QStringLiteral("Farbe & Wort");
    return english ? QStringLiteral("Digit & Number") : QStringLiteral("Zahl & Anzahl");
}

QString greenWord(PictureLanguage language)
{
    return language == PictureLanguage::English ? QStringLiteral("GREEN") : QStringLiteral("GRÜN");
}

// A row of four small answer tiles across the face: colours or digits.
void drawAnswerRow(QPainter &painter, const QRectF &row, int group)
{
    const qreal gap = row.height() * 0.28;
    const qreal side = std::min(row.height(), (row.width() - 3 * gap) / 4);
    const qreal left = row.center().x() - (4 * side + 3 * gap) / 2;
    for (int v = 1; v <= 4; ++v) {
        const QRectF tile(left + (v - 1) * (side + gap), row.center().y() - side / 2, side, side);
        const qreal radius = side * 0.18;
        painter.setPen(Qt::NoPen);
        if (group == 1) {
            painter.setBrush(Style::answerColour(v));
            painter.drawRoundedRect(tile, radius, radius);
        } else {
            painter.setBrush(Style::Card);
            painter.setPen(QPen(Style::CardLine, 1.0));
            painter.drawRoundedRect(tile, radius, radius);
            painter.setFont(Style::boldFont(int(side * 0.62)));
            painter.setPen(Style::Ink);
            Style::drawCentredText(painter, QString::number(v), tile.center());
        }
    }
}

QImage groupFace(const PictureClass &pc, int group, PictureLanguage language, bool over, qreal scale)
{
    const int side = pc.torSide;
    QImage image = Style::transparentImage({side, side}, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal radius = side * 0.08;
    const qreal lineWidth = over ? pc.px(3) : pc.px(2);
    const QRectF body = Style::logicalRect(image).adjusted(lineWidth / 2 + 1, lineWidth / 2 + 1,
                                                      -lineWidth / 2 - 1, -lineWidth / 2 - 1);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, over ? QColor(0x3a, 0x4b, 0x62) : QColor(0x2e, 0x3b, 0x4d));
    fill.setColorAt(1, over ? QColor(0x2a, 0x37, 0x49) : QColor(0x21, 0x2b, 0x38));
    painter.setPen(QPen(over ? Style::Accent : QColor(0x4a, 0x5d, 0x76), lineWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);

    // The picture: the kind of conflict this group trains, and its four answers.
    const QRectF inner = body.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08);
    const QPointF bigCentre(inner.center().x(), inner.top() + inner.height() * 0.24);
    if (group == 1) {
        const QString word = greenWord(language);
        painter.setFont(Style::boldFont(Style::fittingPixelSize({word}, int(inner.width() * 0.8), int(side * 0.2))));
        painter.setPen(Style::answerColour(4)); // the word for green, printed in red
        Style::drawCentredText(painter, word, bigCentre);
    } else {
        painter.setFont(Style::boldFont(int(side * 0.2)));
        painter.setPen(Style::Ink);
        const qreal step = side * 0.17;
        for (int i = -1; i <= 1; i += 2) // the digit 3, shown twice
            Style::drawCentredText(painter, QStringLiteral("3"), bigCentre + QPointF(i * step / 2, 0));
    }
    const QRectF row(inner.left(), inner.top() + inner.height() * 0.5, inner.width(), side * 0.13);
    drawAnswerRow(painter, row, group);

    const QString caption = groupCaption(group, language);
    painter.setFont(Style::boldFont(Style::fittingPixelSize({caption}, int(inner.width()), pc.px(30))));
    painter.setPen(over ? QColor(0xff, 0xff, 0xff) : Style::Caption);
    Style::drawCentredText(painter, caption, QPointF(inner.center().x(), inner.bottom() - inner.height() * 0.1));
    return image;
}

// ---------------------------------------------------------------- logo and background

// The wordmark: four small squares in the answer colours beside "Tavok".
QImage logo(const PictureClass &pc, qreal scale)
{
    QImage image = Style::transparentImage(pc.logo, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal height = Style::logicalRect(image).height();
    const QFont font = Style::boldFont(int(height * 0.52));
    painter.setFont(font);
    const QString word = QStringLiteral("Tavok");
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF ink = path.boundingRect();

    const qreal square = height * 0.18;
    const qreal gap = square * 0.28;
    const qreal markWidth = 2 * square + gap;
    const qreal spacing = height * 0.2;
    const qreal total = markWidth + spacing + ink.width();
    const qreal left = (Style::logicalRect(image).width() - total) / 2;
    const qreal middle = height * 0.45; // a little above centre: the logo sits on the panel's bottom edge

    for (int v = 1; v <= 4; ++v) {
        const int column = (v - 1) % 2, row = (v - 1) / 2;
        const QRectF r(left + column * (square + gap), middle - square - gap / 2 + row * (square + gap), square, square);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Style::answerColour(v));
        painter.drawRoundedRect(r, square * 0.2, square * 0.2);
    }
    path.translate(left + markWidth + spacing - ink.left(), middle - ink.center().y());
    painter.fillPath(path, Style::Caption);
    return image;
}

QImage mainBackground(const PictureClass &pc)
{
    // Nothing but soft gradients: enlarged smoothly from the working area's pixels it looks
    // the same as drawn for a dense screen's. So it stays at the working area's pixels and
    // the main screen enlarges it as it paints: the gradients over millions of device pixels
    // took more than a second of the start, and even a copy enlarged once took a fresh
    // picture of the whole screen (tens of megabytes) before the main screen could show.
    QImage image = Style::opaqueImage(pc.mainBackground(), Style::Panel, 1.0);
    QPainter painter(&image);
    const QRectF r = Style::logicalRect(image);
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0, QColor(0x22, 0x2b, 0x37));
    base.setColorAt(1, QColor(0x15, 0x1a, 0x22));
    painter.fillRect(r, base);
    // A soft light behind the two large buttons.
    QRadialGradient light(QPointF(r.center().x(), r.height() * 0.45), r.width() * 0.55);
    light.setColorAt(0, QColor(0x5a, 0x70, 0x90, 46));
    light.setColorAt(1, QColor(0x5a, 0x70, 0x90, 0));
    painter.fillRect(r, light);
    return image;
}

QImage unusedPlaceholder(qreal scale)
{
    return Style::opaqueImage({16, 16}, frameColour(4, 16), scale);
}

} // namespace

QImage drawItem(const PictureClass &pc, PictureLanguage language, int item, qreal scale)
{
    const Look looks[] = {Look::Rest, Look::Over, Look::Pressed};
    if (item >= UserButtonRest && item <= UserButtonPressed)
        return smallButtonFace(pc, true, looks[item - UserButtonRest], scale);
    if (item >= SmallButtonRest && item <= SmallButtonPressed)
        return smallButtonFace(pc, false, looks[item - SmallButtonRest], scale);

    switch (item) {
    case MainLeftEdge: case MainBottomRight: case MainTopEdge: case MainTopLeft:
    case MainTopRight: case MainRightEdge: case MainBottomEdge: case MainBottomLeft: {
        const int t = pc.mainFrame;
        const FramePieces main = cutFrame({t, t, t, t}, pc.edgeTile, scale);
        switch (item) {
        case MainLeftEdge: return main.left;
        case MainBottomRight: return main.bottomRight;
        case MainTopEdge: return main.top;
        case MainTopLeft: return main.topLeft;
        case MainTopRight: return main.topRight;
        case MainRightEdge: return main.right;
        case MainBottomEdge: return main.bottom;
        default: return main.bottomLeft;
        }
    }
    case Logo: return logo(pc, scale);
    case MainBackground: return mainBackground(pc);
    case Group1Rest: return groupFace(pc, 1, language, false, scale);
    case Group1Over: return groupFace(pc, 1, language, true, scale);
    case Group2Rest: return groupFace(pc, 2, language, false, scale);
    case Group2Over: return groupFace(pc, 2, language, true, scale);
    case RunTopLeft: case RunRightEdge: case RunBottomLeft: case RunTopRight:
    case RunLeftEdge: case RunBottomRight: case RunBottomEdge: case RunTopEdge: {
        const FramePieces run = cutFrame({pc.runTop, pc.runSide, pc.runBottom, pc.runSide}, pc.edgeTile, scale);
        switch (item) {
        case RunTopLeft: return run.topLeft;
        case RunRightEdge: return run.right;
        case RunBottomLeft: return run.bottomLeft;
        case RunTopRight: return run.topRight;
        case RunLeftEdge: return run.left;
        case RunBottomRight: return run.bottomRight;
        case RunBottomEdge: return run.bottom;
        default: return run.top;
        }
    }
    case RunLabelBox: return labelBox(pc, pc.runLabelOffset, scale);
    default: break;
    }
    if (item >= FirstUnused && item <= LastUnused)
        return unusedPlaceholder(scale);
    return {};
}

QList<QImage> draw(const PictureClass &pc, PictureLanguage language)
{
    QList<QImage> items;
    items.reserve(Count);
    for (int item = 0; item < Count; ++item)
        items.append(drawItem(pc, language, item, 1.0));
    return items;
}

} // namespace SchemePictures
