#pragma once

#include "core/layout/OverallReport.h"
#include "gui/common/ReportPrinter.h"

#include <QString>
#include <array>

// The printed list of the overall statistics, bound to the print table. Its column captions
// are set once at start-up for the language (ApplyCaptions); `Name` and `Zeit` before each print.
class TGesamtReport {
public:
    TGesamtReport();

    std::array<QString, 8> QRLabel; // QRLabel1..QRLabel8
    QString Name;
    QString Zeit;

    // Reads the records of the print table at tablePath and prints them at once on the
    // default printer, or into a PDF in pdfFolder when there is none.
    PrintOutcome printTable(const QString &tablePath, const QString &pdfFolder) const;
    // The same pages into the PDF file at pdfPath.
    PrintOutcome printTableToPdf(const QString &tablePath, const QString &pdfPath) const;

private:
    PrintJob job(const QString &tablePath) const;
};

// The one report, created at start-up and kept to the end.
TGesamtReport &gesamtReport();
