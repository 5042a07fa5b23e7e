/*
 * Collects labels, lines and boxes in millimetres and draws them onto whatever device a painter
 * has. The add methods only append to the lists; paint() converts to device units at the moment of
 * drawing, so a page can be built once and painted at several resolutions.
 */
#include "core/layout/PageLayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

PageLayout::Label &PageLayout::addLabel(const QString &name, QPointF topLeftMm, qreal widthMm, const QString &text,
                                        const QFont &font, Qt::Alignment alignment)
{
    Label l;
    l.name = name;
    l.mm = QRectF(topLeftMm, QSizeF(widthMm, lineHeightMm(font.pointSizeF())));
    l.text = text;
    l.font = font;
    l.alignment = alignment;
    labels.append(l);
    // The reference points into the list, so it holds only until the next label is added; make
    // further settings at once.
    return labels.last();
}

void PageLayout::addLine(QLineF mm, qreal widthMm, const QColor &colour)
{
    lines.append({mm, widthMm, colour});
}

void PageLayout::addBox(QRectF mm, qreal penWidthMm, const QColor &pen, const QColor &fill)
{
    boxes.append({mm, penWidthMm, pen, fill});
}

const PageLayout::Label *PageLayout::label(const QString &name) const
{
    // With duplicate names the first label added is the one found.
    for (const Label &l : labels) {
        if (l.name == name)
            return &l;
    }
    return nullptr;
}

PageLayout::Label *PageLayout::label(const QString &name)
{
    // std::as_const picks the const overload; without it this method would call itself without
    // end.
    return const_cast<Label *>(std::as_const(*this).label(name));
}

QSizeF PageLayout::contentMm() const
{
    return {paperMm.width() - marginsMm.left() - marginsMm.right(),
            paperMm.height() - marginsMm.top() - marginsMm.bottom()};
}

QRectF PageLayout::toDevice(const QRectF &mm, qreal dpiX, qreal dpiY)
{
    return {toDevice(mm.left(), dpiX), toDevice(mm.top(), dpiY), toDevice(mm.width(), dpiX),
            toDevice(mm.height(), dpiY)};
}

// Rounded to a tenth of a millimetre: 12 points give 4.868, so 4.9.
qreal PageLayout::lineHeightMm(qreal pointSize)
{
    // Ascent and descent of the common sans fonts come to about 1.15 times the size.
    return qRound(pointSize * 1.15 * 25.4 / 72.0 * 10.0) / 10.0;
}

void PageLayout::paint(QPainter &painter, QPointF originMm) const
{
    // A painter without a device is treated as having 96 dpi.
    const QPaintDevice *device = painter.device();
    const qreal dpiX = device ? device->logicalDpiX() : 96.0;
    const qreal dpiY = device ? device->logicalDpiY() : 96.0;
    const auto rect = [&](const QRectF &mm) { return toDevice(mm.translated(originMm), dpiX, dpiY); };
    const auto point = [&](QPointF mm) {
        mm += originMm;
        return QPointF(toDevice(mm.x(), dpiX), toDevice(mm.y(), dpiY));
    };

    painter.save();
    // Boxes come first, then lines, then labels, so that a filled box cannot cover the text or a
    // line.
    for (const Box &b : boxes) {
        // A pen of width 0 would still draw a hairline in Qt, so no outline needs NoPen.
        if (b.penWidthMm > 0)
            painter.setPen(QPen(b.pen, toDevice(b.penWidthMm, dpiX)));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(b.fill.isValid() ? QBrush(b.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(rect(b.mm));
    }
    for (const Line &l : lines) {
        // The flat cap ends the line exactly at its end points; Qt's default cap would lengthen it
        // by half its width at both ends.
        painter.setPen(QPen(l.colour, toDevice(l.widthMm, dpiX), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(point(l.mm.p1()), point(l.mm.p2()));
    }
    for (const Label &l : labels) {
        if (l.text.isEmpty())
            continue;
        // The font's points are turned into device units by the painter itself.
        painter.setFont(l.font);
        painter.setPen(l.colour);
        const QRectF r = rect(l.mm);
        // Measured with the metrics of the target device, so that the text's width and r.width()
        // are in the same units.
        const QString text =
            l.cut == Qt::ElideNone ? l.text : QFontMetricsF(l.font, device).elidedText(l.text, l.cut, r.width());
        painter.drawText(r, int(l.alignment) | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
    painter.restore();
}

QFont pageFont(qreal pointSize, bool bold, const QString &family)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}
