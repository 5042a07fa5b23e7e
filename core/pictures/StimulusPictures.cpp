/*
 * Draws the stimulus pictures and the panel behind the answers, each chosen by its item number.
 * draw() runs through the numbers in order at scale 1, while drawItem() compares one number with
 * the numbering functions and hands the decoded values to the matching painter. The stimulus
 * painters start from the same empty card() and add a colour patch, a text or a group of marks.
 * Marks get their places from arrangement() in card-independent units, which placeOnCard() turns
 * into logical pixels. Nothing is kept between calls.
 */
#include "core/pictures/StimulusPictures.h"

#include "core/pictures/PictureStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <array>

namespace StimulusPictures {

namespace {

// The order must follow the answer values 1..4, because drawItem() takes words[v - 1] for the
// value whose colour is answerColour(v).
QStringList colourWords(PictureLanguage language)
{
    if (language == PictureLanguage::English)
        return {QStringLiteral("BLUE"), QStringLiteral("YELLOW"), QStringLiteral("GREEN"), QStringLiteral("RED")};
    return {QStringLiteral("BLAU"), QStringLiteral("GELB"), QStringLiteral("GRÜN"), QStringLiteral("ROT")};
}

// An empty card: a rounded, slightly lighter surface on the answer area's colour,
// so that the corners melt into the background behind the answers.
QImage card(const PictureClass &pc, qreal scale)
{
    QImage image = Style::opaqueImage(pc.stimulus, Style::AnswerArea, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = pc.px(14);
    // The pen is 1.5 wide and reaches 0.75 to either side of the outline, so this inset keeps the
    // whole line inside the picture.
    const QRectF body = Style::logicalRect(image).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(Style::CardLine, 1.5));
    painter.setBrush(Style::Card);
    painter.drawRoundedRect(body, radius, radius);
    return image;
}

QImage colourPatchPicture(const PictureClass &pc, int value, qreal scale)
{
    QImage image = card(pc, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = pc.px(18);
    const qreal radius = pc.px(10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Style::answerColour(value));
    painter.drawRoundedRect(Style::logicalRect(image).adjusted(margin, margin, -margin, -margin), radius, radius);
    return image;
}

QImage textPicture(const PictureClass &pc, const QString &text, int pixelSize, const QColor &colour, qreal scale)
{
    QImage image = card(pc, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(Style::boldFont(pixelSize));
    // drawCentredText() fills the glyphs with the pen's colour, so the pen has to be set before
    // the call, as does the font.
    painter.setPen(colour);
    Style::drawCentredText(painter, text, Style::logicalRect(image).center());
    return image;
}

// Where the n marks of variant j stand, in units of the picture: x and y in
// -1..1 across the usable middle of the card.
//  variant 0: a straight row;
//  variant 1: the pattern of a die;
//  variant 2: a zigzag (n = 1 off to the lower right).
QList<QPointF> arrangement(int n, int j)
{
    switch (j) {
    case 0: {
        // Equal steps whatever the count, centred on the card.
        QList<QPointF> points;
        // This makes the step 2 * half / (n - 1) = 2/3 for every n above 1: two marks stand at
        // -1/3 and 1/3, four at -1, -1/3, 1/3 and 1. A single mark is handled apart, since n - 1
        // would be a division by zero.
        const qreal half = (n - 1) / 3.0;
        for (int i = 0; i < n; ++i)
            points.append({n == 1 ? 0.0 : -half + 2.0 * half * i / (n - 1), 0.0});
        return points;
    }
    // Negative y is up. The single mark stands off to the upper left, so it differs from the
    // centred one of variant 0 and the lower right one of variant 2. The default branch serves n =
    // 4.
    case 1:
        switch (n) {
        case 1: return {{-0.55, -0.55}};
        case 2: return {{-0.6, -0.75}, {0.6, 0.75}};
        case 3: return {{-0.6, -0.75}, {0.0, 0.0}, {0.6, 0.75}};
        default: return {{-0.5, -0.75}, {0.5, -0.75}, {-0.5, 0.75}, {0.5, 0.75}};
        }
    default:
        switch (n) {
        case 1: return {{0.55, 0.55}};
        case 2: return {{-0.45, 0.6}, {0.45, -0.6}};
        case 3: return {{-0.7, 0.6}, {0.0, -0.6}, {0.7, 0.6}};
        default: return {{-1.0, 0.6}, {-0.33, -0.6}, {0.33, 0.6}, {1.0, -0.6}};
        }
    }
}

// Maps -1..1 to 32% of the width and 30% of the height on either side of the middle. On a 200 x
// 100 card the unit point (-1, 0.75) becomes (36, 72.5). The result is in logical pixels, so the
// scale plays no part here.
QPointF placeOnCard(const PictureClass &pc, QPointF unit)
{
    const qreal halfWidth = pc.stimulus.width() * 0.32;
    const qreal halfHeight = pc.stimulus.height() * 0.30;
    return {pc.stimulus.width() / 2.0 + unit.x() * halfWidth, pc.stimulus.height() / 2.0 + unit.y() * halfHeight};
}

QImage dotsPicture(const PictureClass &pc, int n, int j, qreal scale)
{
    QImage image = card(pc, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Style::Ink);
    // The radius depends on the card's height alone, so dots are round and equally large for every
    // count and variant.
    const qreal radius = pc.stimulus.height() * 0.095;
    for (const QPointF &unit : arrangement(n, j))
        painter.drawEllipse(placeOnCard(pc, unit), radius, radius);
    return image;
}

QImage repeatedDigitPicture(const PictureClass &pc, int d, int n, int j, qreal scale)
{
    QImage image = card(pc, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // One type size for every count, so the size of the digits tells nothing.
    painter.setFont(Style::boldFont(int(pc.stimulus.height() * 0.34)));
    painter.setPen(Style::Ink);
    for (const QPointF &unit : arrangement(n, j))
        Style::drawCentredText(painter, QString::number(d), placeOnCard(pc, unit));
    return image;
}

QImage answerAreaPicture(const PictureClass &pc, qreal scale)
{
    // The panel stands on the run screen's black: outside its rounded outline the corners are
    // black too, not the panel's fill.
    QImage image = Style::opaqueImage(pc.answerArea, Qt::black, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Style::AnswerAreaLine, 1.0));
    painter.setBrush(Style::AnswerArea);
    const qreal radius = pc.px(18);
    // Half a pixel of inset centres the 1-pixel line on the outermost pixels; at scale 1 it covers
    // exactly 0 to 1 instead of being cut by the edge.
    painter.drawRoundedRect(Style::logicalRect(image).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return image;
}

} // namespace

QImage drawItem(const PictureClass &pc, PictureLanguage language, int item, qreal scale)
{
    const QStringList words = colourWords(language);
    // All four words are fitted together, so the widest one sets the size for the others and a
    // word's type size does not hint at which word it is. The limits are logical, which keeps the
    // size the same at every scale.
    const int wordSize = Style::fittingPixelSize(words, int(pc.stimulus.width() * 0.84),
                                                 int(pc.stimulus.height() * 0.36));
    const int digitSize = int(pc.stimulus.height() * 0.62);

    for (int v = 1; v <= 4; ++v) {
        if (item == colourPatch(v))
            return colourPatchPicture(pc, v, scale);
        if (item == digit(v))
            return textPicture(pc, QString::number(v), digitSize, Style::Ink, scale);
        if (item == colourWord(v))
            return textPicture(pc, words[v - 1], wordSize, Style::Ink, scale);
    }
    // The word's text follows w and its colour c, so w = 1 with c = 4 gives BLUE printed in red.
    // Pairs with w equal to c, where word and colour agree, are matched too.
    for (int w = 1; w <= 4; ++w)
        for (int c = 1; c <= 4; ++c)
            if (item == wordInColour(w, c))
                return textPicture(pc, words[w - 1], wordSize, Style::answerColour(c), scale);
    for (int n = 1; n <= 4; ++n)
        for (int j = 0; j < 3; ++j)
            if (item == dots(n, j))
                return dotsPicture(pc, n, j, scale);
    // d is the digit shown and n how often it appears: d = 3, n = 2 draws two 3s. The range of j
    // must match the three variants that arrangement() knows.
    for (int d = 1; d <= 4; ++d)
        for (int n = 1; n <= 4; ++n)
            for (int j = 0; j < 3; ++j)
                if (item == repeatedDigit(d, n, j))
                    return repeatedDigitPicture(pc, d, n, j, scale);
    if (item == AnswerArea)
        return answerAreaPicture(pc, scale);
    // A number that matches nothing gives a null image.
    return {};
}

QList<QImage> draw(const PictureClass &pc, PictureLanguage language)
{
    QList<QImage> pictures;
    pictures.reserve(Count);
    // Every item is appended, even a null image, so that a picture's index in the list stays equal
    // to its item number.
    for (int item = 0; item < Count; ++item)
        pictures.append(drawItem(pc, language, item, 1.0));
    return pictures;
}

} // namespace StimulusPictures
