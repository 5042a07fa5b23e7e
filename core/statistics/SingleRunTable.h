#pragma once

#include "core/statistics/RunResult.h"
#include "core/statistics/WordTables.h"

#include <QLine>
#include <QRect>
#include <QList>
#include <QString>
#include <array>

// The texts of a run's eight-by-five figure table, as the single-run statistics dialog shows
// them and its printed report repeats them.
struct SingleRunTable {
    static constexpr int Rows = 8;
    static constexpr int Columns = 5;
    // Name stems of the value controls of each row, column digit appended: ri0 .. el4.
    static constexpr std::array<const char *, Rows> RowKeys{"ri", "mr", "sr", "fa", "mf", "sf", "in", "el"};

    int group = 1; // 1: colour names above the columns; 2: number names
    std::array<QString, Columns> headings;
    std::array<std::array<QString, Columns>, Rows> values;
};

// The group whose names head the columns: 1 when the third character of the trimmed exercise key
// is '1', else 2 (a damaged key, too short or with another digit, gets the number names).
int headingGroup(const QString &prtkey);

// Headings ("Alle" and four colour or number names) and the 40 figures as plain decimal
// integers; "Alle" / "All" comes from the installed translators.
SingleRunTable singleRunTable(const RunResult &run, const WordTables &words);

// The figure of a row (0..7: correct, mean, deviation, incorrect, mean, deviation,
// interference, eliminated) in a statistics column.
std::int32_t rowFigure(const StatisticsColumn &column, int row);

// Captions of the eight rows in the dialog ("Richtige" .. "Eliminierte").
std::array<QString, SingleRunTable::Rows> singleRunRowCaptions();

// Positions on the dialog's panel (pixels).
namespace SingleRunGeometry {
constexpr QRect TableArea{11, 15, 612, 362};
constexpr std::array<int, SingleRunTable::Rows> RowTops{60, 98, 135, 173, 210, 248, 285, 323};
constexpr std::array<int, SingleRunTable::Columns> ColumnLefts{155, 250, 340, 436, 524};
constexpr int HeadingTop = 30;
constexpr int ValueWidth = 62;
constexpr int ValueHeight = 26;
constexpr int CaptionRight = 135; // row captions end here (exclusive)
constexpr int CaptionLeft = 11 + 8;
// The separator lines between the heading row, the eight rows and the columns, inside the
// table area, each halfway in the gap it divides.
QList<QLine> separatorLines();
} // namespace SingleRunGeometry
