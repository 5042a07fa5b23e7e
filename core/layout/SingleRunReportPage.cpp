/*
 * Builds the printed page of one run as a grid of named labels: heading, type and time on top,
 * then a row of column headings and the rows of figures with their captions. It only fills a
 * PageLayout from finished texts; drawing is left to PageLayout::paint().
 */
#include "core/layout/SingleRunReportPage.h"

namespace {

// The last column ends at 156.8 + 19.8 = 176.6, inside the 180 mm between the margins.
constexpr std::array<qreal, SingleRunTable::Columns> ColumnLeftsMm{49.3, 76.1, 103.2, 130.0, 156.8};
constexpr std::array<qreal, SingleRunTable::Rows> RowTopsMm{48.3, 57.5, 67.1, 76.4, 86.0, 95.2, 104.8, 114.1};
constexpr qreal ColumnWidthMm = 19.8;

} // namespace

PageLayout singleRunReportPage(const SingleRunReportTexts &t)
{
    PageLayout page;
    const QFont heading = pageFont(14, true);
    const QFont bold = pageFont(12, true);
    const QFont plain = pageFont(11, false);
    // A user's name too long for the heading is cut in the middle, keeping its ".dat" ending.
    page.addLabel(QStringLiteral("Head"), {32.1, 1.3}, 115.8, t.Head, heading, Qt::AlignHCenter | Qt::AlignTop).cut =
        Qt::ElideMiddle;
    page.addLabel(QStringLiteral("Typ"), {0.0, 14.6}, 52.9, t.Typ, bold, Qt::AlignLeft | Qt::AlignTop);
    // Right-aligned in a box that ends at 179.9 mm, just inside the right margin.
    page.addLabel(QStringLiteral("Zeit"), {127.0, 15.5}, 52.9, t.Zeit, bold, Qt::AlignRight | Qt::AlignTop);
    for (int col = 0; col < SingleRunTable::Columns; ++col) {
        page.addLabel(QStringLiteral("_color%1").arg(col), {ColumnLeftsMm[col], 38.4}, ColumnWidthMm, t.colors[col],
                      bold, Qt::AlignLeft | Qt::AlignTop);
    }
    for (int row = 0; row < SingleRunTable::Rows; ++row) {
        // The captions end at 39.6 mm, which leaves 9.7 mm before the first column.
        page.addLabel(QString::fromLatin1(ReportRowCaptionNames[row]), {6.9, RowTopsMm[row]}, 32.7,
                      t.rowCaptions[row], bold, Qt::AlignRight | Qt::AlignTop);
        for (int col = 0; col < SingleRunTable::Columns; ++col) {
            // Row key and column number make the name: key "ri" and column 0 give "_ri0".
            page.addLabel(QStringLiteral("_%1%2").arg(QLatin1String(SingleRunTable::RowKeys[row])).arg(col),
                          {ColumnLeftsMm[col], RowTopsMm[row]}, ColumnWidthMm, t.values[row][col], plain,
                          Qt::AlignLeft | Qt::AlignTop);
        }
    }
    return page;
}
