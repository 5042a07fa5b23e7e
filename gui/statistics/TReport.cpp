/*
 * Fills the caption part of the report texts and prints them as one page, laid out anew at each
 * Print call.
 */
#include "gui/statistics/TReport.h"

#include <QPainter>

void TReport::applyCaptions(const QString &color0, const std::array<QString, SingleRunTable::Rows> &rowCaptions)
{
    texts.colors[0] = color0;
    texts.rowCaptions = rowCaptions;
}

PrintOutcome TReport::Print(const QString &pdfFolder, const QString &pdfBaseName) const
{
    const PageLayout layout = page();
    PrintJob job;
    job.documentName = QStringLiteral("Tavok - ") + texts.Typ;
    job.marginsMm = layout.marginsMm;
    // The callback borrows the local layout, so it must run before Print returns.
    job.paintPage = [&layout](QPainter &painter, int, int) { layout.paint(painter); };
    job.pdfFolder = pdfFolder;
    job.pdfBaseName = pdfBaseName;
    return printDocument(job);
}

TReport &report()
{
    static TReport instance;
    return instance;
}
