/*
 * Turns the records of a print table into a portrait print job and sends it to the printer or into
 * a PDF. Name and Zeit must be set before either print method, as job() copies them.
 */
#include "gui/statistics/TGesamtReport.h"

#include <QPainter>

TGesamtReport::TGesamtReport()
    : QRLabel(overallReportCaptions())
{
}

PrintJob TGesamtReport::job(const QString &tablePath) const
{
    const OverallReportContent content{Name, Zeit, QRLabel, PrintTable::read(tablePath)};
    PrintJob job;
    job.documentName = QStringLiteral("Tavok - ") + Name;
    job.orientation = QPageLayout::Portrait;
    job.pageCount = OverallReportLayout::pageCount(int(content.records.size()));
    // The content is captured by value, so pages painted later do not depend on this report's
    // fields.
    job.paintPage = [content](QPainter &painter, int index, int) { overallReportPage(content, index).paint(painter); };
    job.pdfBaseName = Name;
    return job;
}

PrintOutcome TGesamtReport::printTable(const QString &tablePath, const QString &pdfFolder) const
{
    PrintJob j = job(tablePath);
    j.pdfFolder = pdfFolder;
    return printDocument(j);
}

PrintOutcome TGesamtReport::printTableToPdf(const QString &tablePath, const QString &pdfPath) const
{
    return printToPdf(job(tablePath), pdfPath);
}

TGesamtReport &gesamtReport()
{
    static TGesamtReport report;
    return report;
}
