#pragma once

#include "statistics/OverallReport.h"

#include <QString>
#include <array>

class QPagedPaintDevice;

// The printed list of the overall statistics, bound to the print table. Its column captions
// are set once at start-up for the language (ApplyCaptions); `Name` and `Zeit` before each print.
class TGesamtReport {
public:
    TGesamtReport();

    std::array<QString, 8> QRLabel; // QRLabel1..QRLabel8
    QString Name;
    QString Zeit;

    // Reads the records of the print table at tablePath and prints them at once on the
    // default printer (a PDF in the data folder when there is none). False when nothing could
    // be printed.
    bool printTable(const QString &tablePath);

    // The pages for the records of the print table on a device set to the report's page layout.
    bool printTo(QPagedPaintDevice &device, const QString &tablePath) const;

private:
    OverallReportContent content(const QString &tablePath) const;
};

// The one report, created at start-up and kept to the end.
TGesamtReport &gesamtReport();
