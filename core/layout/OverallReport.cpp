#include "core/layout/OverallReport.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The report's translation context, written out where lupdate reads it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(TGesamtReport)
};

struct TextBox {
    double left;
    double top;
    double width;
    Qt::Alignment alignment;
};

// The user's name may take the band up to the time's box; a longer one is cut in its middle.
constexpr TextBox NameBox{0.0, 0.7, 125.0, Qt::AlignLeft};
constexpr TextBox TimeBox{127.0, 0.7, 52.9, Qt::AlignRight};

// The first two captions are as wide as their texts: left-aligned boxes up to the next column.
constexpr std::array<TextBox, 8> CaptionBoxes = {{
    {1.0, 14.2, 22.0, Qt::AlignLeft},
    {23.5, 14.2, 51.0, Qt::AlignLeft},
    {75.1, 14.2, 16.2, Qt::AlignRight},
    {92.6, 14.2, 16.2, Qt::AlignRight},
    {110.5, 14.2, 16.2, Qt::AlignRight},
    {128.0, 14.2, 16.2, Qt::AlignRight},
    {146.2, 14.2, 16.2, Qt::AlignRight},
    {163.7, 14.2, 15.9, Qt::AlignRight},
}};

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

PageLayout::Label &add(PageLayout &page, const QString &name, double bandTop, const TextBox &box, const QString &text,
                       const QFont &font)
{
    // A text wider than its box runs over the edge ("Datenfehler" in F8).
    return page.addLabel(name, QPointF(box.left, bandTop + box.top), box.width, text, font, box.alignment | Qt::AlignTop);
}

} // namespace

namespace OverallReportLayout {

int recordsPerPage()
{
    const double bodyMm = PageLayout().contentMm().height() - HeaderBandMm;
    return std::max(1, int(bodyMm / DetailBandMm + 1e-9));
}

int pageCount(int records)
{
    const int perPage = recordsPerPage();
    return std::max(1, (records + perPage - 1) / perPage);
}

} // namespace OverallReportLayout

std::array<QString, 8> overallReportCaptions()
{
    return {Text::tr("Datum"),    Text::tr("Übungstyp"), Text::tr("Anzahl"), Text::tr("Richtig"),
            Text::tr("Mittelw."), Text::tr("St.-Abw."),  Text::tr("Falsch"), QStringLiteral("Interfer.")};
}

QString overallReportTime(const QString &svdate, const QString &svtime)
{
    return svdate + QStringLiteral(" - ") + svtime;
}

PageLayout overallReportPage(const OverallReportContent &content, int index)
{
    using namespace OverallReportLayout;
    PageLayout page;
    const QFont heading = pageFont(12, true);
    const QFont body = pageFont(10, false);
    add(page, QStringLiteral("Name"), 0, NameBox, content.name, heading).cut = Qt::ElideMiddle;
    add(page, QStringLiteral("Zeit"), 0, TimeBox, content.zeit, heading);
    for (int c = 0; c < 8; ++c)
        add(page, QStringLiteral("QRLabel%1").arg(c + 1), 0, CaptionBoxes[c], content.captions[c], body);

    const int perPage = recordsPerPage();
    const qsizetype first = qsizetype(index) * perPage;
    const qsizetype last = std::min<qsizetype>(first + perPage, content.records.size());
    for (qsizetype r = first; r < last; ++r) {
        const double top = HeaderBandMm + double(r - first) * DetailBandMm;
        for (int f = 0; f < 8; ++f)
            add(page, QStringLiteral("QRDBText%1#%2").arg(f + 1).arg(r - first), top, DetailBoxes[f], content.records[r][f], body);
    }
    return page;
}
