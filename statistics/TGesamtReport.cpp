/*
 * Prints the overall statistics by reading the print table, setting the page layout and handing
 * both to paintOverallReport, on a printer or, without one, into a PDF.
 */
#include "statistics/TGesamtReport.h"

#include "shell/ProgramState.h"

#include <QPainter>
#include <QPrinter>

TGesamtReport::TGesamtReport()
    : QRLabel(overallReportCaptions())
{
}

OverallReportContent TGesamtReport::content(const QString &tablePath) const
{
    return {Name, Zeit, QRLabel, PrintTable::read(tablePath)};
}

bool TGesamtReport::printTo(QPagedPaintDevice &device, const QString &tablePath) const
{
    device.setPageLayout(OverallReportLayout::pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const bool done = paintOverallReport(painter, device, content(tablePath));
    // end() stands first so that the print job is closed even when painting stopped early; success
    // needs both.
    return painter.end() && done;
}

bool TGesamtReport::printTable(const QString &tablePath)
{
    QPrinter printer(QPrinter::HighResolution);
    if (printer.printerName().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(programState().env.BasisPfad + QStringLiteral("Gesamtstatistik.pdf"));
    }
    return printTo(printer, tablePath);
}

TGesamtReport &gesamtReport()
{
    static TGesamtReport report;
    return report;
}
