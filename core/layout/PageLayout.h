#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPaintDevice;

// One printed page described in millimetres: labels (a rectangle, a text, a font in points and
// an alignment), lines and boxes. Positions count from the top-left corner of the area inside
// the page margins. The same page paints onto a printer, a PDF or an image: paint() turns
// millimetres into the device's units by its resolution.
class PageLayout {
public:
    struct Label {
        QString name; // the label's design name, for finding it again
        QRectF mm;
        QString text;
        QFont font;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
        QColor colour = Qt::black;
        // How a text wider than the label is cut ("…" in its place) to stay inside it; without
        // a mode it runs over the label's edge.
        Qt::TextElideMode cut = Qt::ElideNone;
    };
    struct Line {
        QLineF mm;
        qreal widthMm = 0.2;
        QColor colour = Qt::black;
    };
    struct Box {
        QRectF mm;
        qreal penWidthMm = 0.2; // 0: no outline
        QColor pen = Qt::black;
        QColor fill;            // invalid: not filled
    };

    static constexpr QSizeF A4PortraitMm{210.0, 297.0};

    QSizeF paperMm = A4PortraitMm;
    QMarginsF marginsMm{15.0, 15.0, 15.0, 15.0};
    QList<Label> labels;
    QList<Line> lines;
    QList<Box> boxes;

    // Adds a label whose height is one line of `font`; returns it for further settings.
    Label &addLabel(const QString &name, QPointF topLeftMm, qreal widthMm, const QString &text, const QFont &font,
                    Qt::Alignment alignment);
    void addLine(QLineF mm, qreal widthMm = 0.2, const QColor &colour = Qt::black);
    void addBox(QRectF mm, qreal penWidthMm = 0.2, const QColor &pen = Qt::black, const QColor &fill = QColor());

    // The label of that name, or nullptr.
    const Label *label(const QString &name) const;
    Label *label(const QString &name);

    // The area inside the margins.
    QSizeF contentMm() const;

    // Paints the page with the painter's origin at the top-left corner of the area inside the
    // margins (as a printer with these margins sets it up), offset by originMm.
    void paint(QPainter &painter, QPointF originMm = {}) const;

    // Millimetres to the units of a device of that many dots per inch.
    static qreal toDevice(qreal mm, qreal dpi) { return mm * dpi / 25.4; }
    static QRectF toDevice(const QRectF &mm, qreal dpiX, qreal dpiY);

    // Height of one line of a font of that many points, in millimetres (leading included).
    static qreal lineHeightMm(qreal pointSize);
};

// A font for printed pages: family and size in points.
QFont pageFont(qreal pointSize, bool bold, const QString &family = QStringLiteral("Arial"));
