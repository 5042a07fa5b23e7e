#pragma once

// The printed list of the overall statistics: A4 portrait with 15 mm margins, a header band of
// 19.8 mm on every page (user file name, date and time of the current run, eight column
// captions) and a detail band of 6.9 mm per record of the print table.

#include "core/files/PrintTable.h"
#include "core/layout/PageLayout.h"

#include <QList>
#include <QString>
#include <array>

struct OverallReportContent {
    QString name;                    // `Name`: the user file name with its ending
    QString zeit;                    // `Zeit`: svdate " - " svtime
    std::array<QString, 8> captions; // `QRLabel1`..`QRLabel8`
    QList<PrintTable::Record> records;
};

namespace OverallReportLayout {
constexpr double HeaderBandMm = 19.8;
constexpr double DetailBandMm = 6.9;

// Records that fit below the header band of one page.
int recordsPerPage();
// Pages for a number of records; an empty table still gives its one page.
int pageCount(int records);
} // namespace OverallReportLayout

// The column captions in the current language ("Interfer." in both).
std::array<QString, 8> overallReportCaptions();

// "<svdate> - <svtime>"
QString overallReportTime(const QString &svdate, const QString &svtime);

// Page `index` of the report. Its labels carry the design names: `Name`, `Zeit`, `QRLabel1`..
// `QRLabel8`, and per record `QRDBText1`..`QRDBText8` followed by "#" and the record's row on
// the page (from 0).
PageLayout overallReportPage(const OverallReportContent &content, int index);
