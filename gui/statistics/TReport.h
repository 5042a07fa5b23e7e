#pragma once

#include "core/layout/SingleRunReportPage.h"
#include "gui/common/ReportPrinter.h"

// The printed single-run report: one page of labels. It keeps the texts of its last print
// until the next print step fills it again; the row captions come from ApplyCaptions.
class TReport {
public:
    SingleRunReportTexts texts;

    // _color0 and the eight row captions for the current language.
    void applyCaptions(const QString &color0, const std::array<QString, SingleRunTable::Rows> &rowCaptions);

    PageLayout page() const { return singleRunReportPage(texts); }

    // Prints the page at once on the default printer; with none set up, into a PDF in
    // `pdfFolder` named after `pdfBaseName`.
    PrintOutcome Print(const QString &pdfFolder, const QString &pdfBaseName) const;
};

// The one report of the program.
TReport &report();
