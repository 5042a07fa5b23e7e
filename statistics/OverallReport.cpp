/*
 * Lays out and paints the overall list on A4 pages: a header band with name, time and eight
 * captions at the top of each page, then one detail band per record. Positions stay in millimetres
 * in the box tables and become device units only in BandPainter, so the same tables serve
 * different resolutions. paintOverallReport takes the page split from pageCount and recordsPerPage
 * and needs a painter already begun on the device.
 */
#include "statistics/OverallReport.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

struct TextBox {
    double left;
    double top;
    double width; // 0: as wide as the text
    Qt::Alignment alignment;
};

constexpr TextBox NameBox{0.0, 0.7, 52.9, Qt::AlignLeft};
constexpr TextBox ZeitBox{127.0, 0.7, 52.9, Qt::AlignRight};

constexpr std::array<TextBox, 8> CaptionBoxes = {{
    {1.0, 14.2, 0, Qt::AlignLeft},
    {23.5, 14.2, 0, Qt::AlignLeft},
    {75.1, 14.2, 16.2, Qt::AlignRight},
    {92.6, 14.2, 16.2, Qt::AlignRight},
    {110.5, 14.2, 16.2, Qt::AlignRight},
    {128.0, 14.2, 16.2, Qt::AlignRight},
    {146.2, 14.2, 16.2, Qt::AlignRight},
    {163.7, 14.2, 15.9, Qt::AlignRight},
}};

// Field f of a record goes into box f, so the order must match CaptionBoxes and the caption array.
// The last column ends at 163.4 + 16.2 = 179.6 mm, the same right edge as its caption at 163.7 +
// 15.9.
constexpr std::array<TextBox, 8> DetailBoxes = {{
    {0.7, 1.7, 20.8, Qt::AlignLeft},
    {23.2, 2.0, 51.3, Qt::AlignLeft},
    {75.1, 2.0, 16.2, Qt::AlignRight},
    {92.6, 2.0, 16.2, Qt::AlignRight},
    {110.5, 2.0, 16.2, Qt::AlignRight},
    {128.0, 2.0, 16.2, Qt::AlignRight},
    {145.9, 2.0, 16.2, Qt::AlignRight},
    {163.4, 2.0, 16.2, Qt::AlignRight},
}};

QFont arial(int points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

class BandPainter {
public:
    BandPainter(QPainter &painter, const QPagedPaintDevice &device)
        : m_painter(painter)
        , m_dotsPerMm(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4)
    {
    }

    // Draws one line of text in its box, the band starting bandTop millimetres down the page.
    void text(double bandTop, const TextBox &box, const QString &text)
    {
        // The metrics are taken for the target device; those of the screen would give the wrong
        // height and width at printer resolution.
        const QFontMetricsF metrics(m_painter.font(), m_painter.device());
        const double width = box.width > 0 ? box.width * m_dotsPerMm.x() : metrics.horizontalAdvance(text) + 1;
        const QRectF rect(box.left * m_dotsPerMm.x(), (bandTop + box.top) * m_dotsPerMm.y(), width, metrics.height());
        // A text wider than its box runs over the edge instead of being cut ("Datenfehler" in F8).
        m_painter.drawText(rect, box.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    }

private:
    QPainter &m_painter;
    QPointF m_dotsPerMm;
};

} // namespace

namespace OverallReportLayout {

QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                       QPageLayout::Millimeter);
}

int recordsPerPage()
{
    const double bodyMm = pageLayout().paintRect(QPageLayout::Millimeter).height() - HeaderBandMm;
    // The tiny addend keeps a quotient such as 2.9999999999 from being cut to 2 when the bands fit
    // exactly. The result is at least 1, so pageCount never divides by zero.
    return std::max(1, int(bodyMm / DetailBandMm + 1e-9));
}

int pageCount(int records)
{
    const int perPage = recordsPerPage();
    // Rounds up: with 40 records to a page, 41 give (41 + 39) / 40 = 2. An empty list still gets
    // one page with its header.
    return std::max(1, (records + perPage - 1) / perPage);
}

} // namespace OverallReportLayout

std::array<QString, 8> overallReportCaptions()
{
    auto t = [](const char *text) { return QCoreApplication::translate("TGesamtReport", text); };
    return {t("Datum"), t("Übungstyp"), t("Anzahl"), t("Richtig"), t("Mittelw."), t("St.-Abw."), t("Falsch"),
            QStringLiteral("Interfer.")};
}

QString overallReportTime(const QString &svdate, const QString &svtime)
{
    return svdate + QStringLiteral(" - ") + svtime;
}

bool paintOverallReport(QPainter &painter, QPagedPaintDevice &device, const OverallReportContent &content)
{
    using namespace OverallReportLayout;
    BandPainter band(painter, device);
    painter.setPen(Qt::black);
    const int perPage = recordsPerPage();
    const int pages = pageCount(int(content.records.size()));
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage())
            return false;
        // BandPainter measures with the painter's current font, so the font is set before drawing,
        // and again on each page because the captions leave it at 10 points regular, which the
        // records keep.
        painter.setFont(arial(12, true));
        band.text(0, NameBox, content.name);
        band.text(0, ZeitBox, content.zeit);
        painter.setFont(arial(10, false));
        for (int c = 0; c < 8; ++c)
            band.text(0, CaptionBoxes[c], content.captions[c]);

        const qsizetype first = qsizetype(page) * perPage;
        const qsizetype last = std::min<qsizetype>(first + perPage, content.records.size());
        for (qsizetype r = first; r < last; ++r) {
            const double top = HeaderBandMm + double(r - first) * DetailBandMm;
            for (int f = 0; f < 8; ++f)
                band.text(top, DetailBoxes[f], content.records[r][f]);
        }
    }
    return true;
}
