#pragma once

#include "core/statistics/SingleRunTable.h"
#include "core/layout/PageLayout.h"

#include <QString>
#include <array>

// What the printed single-run report shows: heading (the user's file name), exercise type,
// date and time, the five column headings, the eight row captions and the 40 figures.
struct SingleRunReportTexts {
    QString Head;
    QString Typ;
    QString Zeit;
    std::array<QString, SingleRunTable::Columns> colors;   // _color0 .. _color4
    std::array<QString, SingleRunTable::Rows> rowCaptions; // LName, LAdd1, LAdd2, LNr1 .. LNr5
    std::array<std::array<QString, SingleRunTable::Columns>, SingleRunTable::Rows> values; // _ri0 .. _el4
};

// Names of the row caption labels, rows 1..8.
constexpr std::array<const char *, SingleRunTable::Rows> ReportRowCaptionNames{"LName", "LAdd1", "LAdd2", "LNr1",
                                                                                "LNr2",  "LNr3",  "LNr4",  "LNr5"};

// The one A4 portrait page with 15 mm margins: every label at its place in millimetres,
// Arial, black on white.
PageLayout singleRunReportPage(const SingleRunReportTexts &texts);
