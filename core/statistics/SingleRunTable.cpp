/*
 * Turns one run's statistics into the texts of the single-run table and computes the lines that
 * divide it. The exercise key decides whether colour or number names head the columns. rowFigure
 * maps a row number to its field, so the order of its cases must match singleRunRowCaptions and
 * RowKeys. The separators depend on the panel constants alone and need no run.
 */
#include "core/statistics/SingleRunTable.h"

#include <QCoreApplication>

namespace {

// The table's translation context (the dialog's), written out where lupdate reads it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(TEinzelstatistikDialog)
};

} // namespace

int headingGroup(const QString &prtkey)
{
    const QString key = prtkey.trimmed();
    return key.size() >= 3 && key.at(2) == u'1' ? 1 : 2;
}

std::int32_t rowFigure(const StatisticsColumn &c, int row)
{
    switch (row) {
    case 0: return c.correct;
    case 1: return c.meanCorrectMs;
    case 2: return c.sdCorrectMs;
    case 3: return c.incorrect;
    case 4: return c.meanIncorrectMs;
    case 5: return c.sdIncorrectMs;
    case 6: return c.interference;
    case 7: return c.eliminated;
    default: return 0;
    }
}

SingleRunTable singleRunTable(const RunResult &run, const WordTables &words)
{
    SingleRunTable t;
    t.group = headingGroup(run.prtkey);
    const WordTables::Four &names = t.group == 1 ? words.ColourNames : words.NumberNames;
    t.headings[0] = Text::tr("Alle");
    // Column 0 has its own heading, so names 1..4 line up with the statistics columns of answers
    // 1..4.
    for (int k = 1; k < SingleRunTable::Columns; ++k)
        t.headings[k] = WordTables::at(names, k);
    for (int row = 0; row < SingleRunTable::Rows; ++row) {
        for (int col = 0; col < SingleRunTable::Columns; ++col)
            t.values[row][col] = QString::number(rowFigure(run.statistics.columns[col], row));
    }
    return t;
}

std::array<QString, SingleRunTable::Rows> singleRunRowCaptions()
{
    return {Text::tr("Richtige"), Text::tr("Mittelwert"), Text::tr("Standardabw."), Text::tr("Falsche"),
            Text::tr("Mittelwert"), Text::tr("Standardabw."), Text::tr("Interferenz"), Text::tr("Eliminierte")};
}

QList<QLine> SingleRunGeometry::separatorLines()
{
    QList<QLine> lines;
    const QRect area = TableArea;
    // Under the headings and between the rows.
    int above = HeadingTop + ValueHeight;
    for (int top : RowTops) {
        // Halves the gap: the headings end at 30 + 26 = 56 and the first row starts at 60, giving
        // y = 58.
        const int y = above + (top - above) / 2;
        lines.append(QLine(area.left() + 4, y, area.right() - 4, y));
        above = top + ValueHeight;
    }
    // Between the captions and the first column, and between the columns.
    const int firstY = HeadingTop - 6;
    const int lastY = RowTops.back() + ValueHeight + 6;
    int right = CaptionRight;
    for (int left : ColumnLefts) {
        // The first gap runs from 135 to 155, giving x = 145; the next from 155 + 62 = 217 to 250,
        // giving 233.
        const int x = right + (left - right) / 2;
        lines.append(QLine(x, firstY, x, lastY));
        right = left + ValueWidth;
    }
    return lines;
}
