#include "SchemePictures.h"

#include "Style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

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

// A whole frame round a square hole of one tile. Each pixel belongs to the band
// it is least deep in, measured as a share of that band's thickness, so that the
// corners are mitred even where the bands differ in thickness. Edge pieces cut
// from it are the same all along, so they tile without seams.
QImage frameCanvas(const Bands &b, int tile)
{
    const int width = b.left + tile + b.right;
    const int height = b.top + tile + b.bottom;
    QImage canvas = Style::opaqueImage({width, height}, Qt::black);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            struct Side {
                int depth, thickness;
            } sides[] = {{y, b.top}, {width - 1 - x, b.right}, {height - 1 - y, b.bottom}, {x, b.left}};
            const Side *best = nullptr;
            qreal bestRatio = 1.0;
            for (const Side &side : sides) {
                const qreal ratio = (side.depth + 0.5) / side.thickness;
                if (ratio < bestRatio) {
                    bestRatio = ratio;
                    best = &side;
                }
            }
            if (best)
                canvas.setPixelColor(x, y, frameColour(best->depth, best->thickness));
        }
    }
    return canvas;
}

struct FramePieces {
    QImage topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight;
};

FramePieces cutFrame(const Bands &b, int tile)
{
    const QImage c = frameCanvas(b, tile);
    const int w = c.width(), h = c.height();
    return {
        c.copy(0, 0, b.left, b.top),
        c.copy(b.left, 0, tile, b.top),
        c.copy(w - b.right, 0, b.right, b.top),
        c.copy(0, b.top, b.left, tile),
        c.copy(w - b.right, b.top, b.right, tile),
        c.copy(0, h - b.bottom, b.left, b.bottom),
        c.copy(b.left, h - b.bottom, tile, b.bottom),
        c.copy(w - b.right, h - b.bottom, b.right, b.bottom),
    };
}

// The black box behind the run screen's time and count labels. It stands on the
// bottom frame bar, `offset` pixels below the bar's top, so its corners show the
// bar itself.
QImage labelBox(const PictureClass &pc, int offset)
{
    QImage image(pc.labelBox, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const int depth = pc.runBottom - 1 - (offset + y); // from the screen's bottom edge
        const QColor colour = depth >= 0 ? frameColour(depth, pc.runBottom) : QColor(Qt::black);
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, colour);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x5e, 0x70, 0x8a), 1.0));
    painter.setBrush(Qt::black);
    const qreal radius = pc.px(6);
    painter.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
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
QImage smallButtonFace(const PictureClass &pc, bool user, Look look)
{
    const ButtonColours colours = smallButtonColours(user, look);
    QImage image = Style::transparentImage(pc.smallButton);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(image.rect()).adjusted(1, 1, -1, -1);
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

QImage groupFace(const PictureClass &pc, int group, PictureLanguage language, bool over)
{
    const int side = pc.torSide;
    QImage image = Style::transparentImage({side, side});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal radius = side * 0.08;
    const qreal lineWidth = over ? pc.px(3) : pc.px(2);
    const QRectF body = QRectF(image.rect()).adjusted(lineWidth / 2 + 1, lineWidth / 2 + 1,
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
QImage logo(const PictureClass &pc)
{
    QImage image = Style::transparentImage(pc.logo);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal height = image.height();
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
    const qreal left = (image.width() - total) / 2;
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
    QImage image = Style::opaqueImage(pc.mainBackground(), Style::Panel);
    QPainter painter(&image);
    const QRectF r = image.rect();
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

QImage unusedPlaceholder()
{
    return Style::opaqueImage({16, 16}, frameColour(4, 16));
}

} // namespace

QList<QImage> draw(const PictureClass &pc, PictureLanguage language)
{
    QList<QImage> items(Count);
    const Look looks[] = {Look::Rest, Look::Over, Look::Pressed};
    for (int i = 0; i < 3; ++i) {
        items[UserButtonRest + i] = smallButtonFace(pc, true, looks[i]);
        items[SmallButtonRest + i] = smallButtonFace(pc, false, looks[i]);
    }

    const int t = pc.mainFrame;
    const FramePieces main = cutFrame({t, t, t, t}, pc.edgeTile);
    items[MainLeftEdge] = main.left;
    items[MainBottomRight] = main.bottomRight;
    items[MainTopEdge] = main.top;
    items[MainTopLeft] = main.topLeft;
    items[MainTopRight] = main.topRight;
    items[MainRightEdge] = main.right;
    items[MainBottomEdge] = main.bottom;
    items[MainBottomLeft] = main.bottomLeft;

    items[Logo] = logo(pc);
    items[MainBackground] = mainBackground(pc);
    items[Group1Rest] = groupFace(pc, 1, language, false);
    items[Group1Over] = groupFace(pc, 1, language, true);
    items[Group2Rest] = groupFace(pc, 2, language, false);
    items[Group2Over] = groupFace(pc, 2, language, true);
    for (int i = FirstUnused; i <= LastUnused; ++i)
        items[i] = unusedPlaceholder();

    const FramePieces run = cutFrame({pc.runTop, pc.runSide, pc.runBottom, pc.runSide}, pc.edgeTile);
    items[RunTopLeft] = run.topLeft;
    items[RunRightEdge] = run.right;
    items[RunBottomLeft] = run.bottomLeft;
    items[RunTopRight] = run.topRight;
    items[RunLeftEdge] = run.left;
    items[RunBottomRight] = run.bottomRight;
    items[RunBottomEdge] = run.bottom;
    items[RunTopEdge] = run.top;
    items[RunLabelBox] = labelBox(pc, pc.runLabelOffset);
    return items;
}

} // namespace SchemePictures
