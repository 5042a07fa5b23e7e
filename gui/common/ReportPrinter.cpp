#include "gui/common/ReportPrinter.h"

#include "core/files/PrintoutFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#ifdef TAVOK_HAVE_CUPS
#include <QLibrary>

#include <cups/cups.h>
#endif

namespace {

#ifdef TAVOK_HAVE_CUPS
// CUPS is loaded when a page is first printed, not linked: its encryption and network
// libraries would otherwise be loaded before the first window of every start. Qt's own print
// support loads the same library for its printer list, so it is there when a printer is.
decltype(&::cupsPrintFile2) cupsPrintFile()
{
    static const auto function = [] {
        QLibrary library(QStringLiteral("cups"), 2);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        return reinterpret_cast<decltype(&::cupsPrintFile2)>(library.resolve("cupsPrintFile2"));
    }();
    return function;
}
#endif

bool paintPages(QPrinter &printer, const PrintJob &job)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < job.pageCount; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        if (job.paintPage)
            job.paintPage(painter, i, job.pageCount);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

void setUp(QPrinter &printer, const PrintJob &job)
{
    printer.setDocName(job.documentName);
    printer.setCopyCount(1);
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), job.orientation, job.marginsMm, QPageLayout::Millimeter));
}

} // namespace

PrintOutcome printToPdf(const PrintJob &job, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUp(printer, job);
    PrintOutcome outcome;
    if (paintPages(printer, job)) {
        outcome.status = PrintOutcome::SavedAsPdf;
        outcome.pdfPath = path;
        outcome.pageCount = job.pageCount;
    }
    return outcome;
}

PrintOutcome printDocument(const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer set up (or without a print server) the name stays empty and the
    // printer would silently turn into a PDF writer without a file.
    PrintOutcome outcome;
    if (printer.printerName().isEmpty() || printer.outputFormat() != QPrinter::NativeFormat) {
        // The pages are made in a private file of the account and then written into a new file
        // of the data folder, which lies beside the patients' files and is as private as they
        // are; the printer engine never opens a name in the data folder itself.
        QTemporaryFile pages(QDir::tempPath() + QStringLiteral("/tavok-print-XXXXXX.pdf"));
        if (!pages.open())
            return outcome;
        pages.close();
        const PrintOutcome made = printToPdf(job, pages.fileName());
        if (made.status != PrintOutcome::SavedAsPdf || !pages.open())
            return outcome;
        const SavedPrintout saved = savePrintout(job.pdfFolder, job.pdfBaseName, job.pdfTime, pages.readAll());
        outcome.error = saved.error;
        if (!saved.error.failed()) {
            outcome.status = PrintOutcome::SavedAsPdf;
            outcome.pdfPath = saved.path;
            outcome.pageCount = made.pageCount;
        }
        return outcome;
    }
#ifdef TAVOK_HAVE_CUPS
    // Qt's CUPS engine drops the print server's answer, so a printer that refuses the job would
    // count as printed. The pages go into a PDF of their own that is handed to CUPS here.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tavok-print-XXXXXX.pdf"));
    if (!file.open())
        return outcome;
    file.close();
    if (printToPdf(job, file.fileName()).status != PrintOutcome::SavedAsPdf)
        return outcome;
    const auto printFile = cupsPrintFile();
    if (!printFile)
        return outcome;
    const QByteArray name = printer.printerName().toLocal8Bit();
    const QByteArray title = job.documentName.toUtf8();
    if (printFile(CUPS_HTTP_DEFAULT, name.constData(), QFile::encodeName(file.fileName()).constData(),
                       title.constData(), 0, nullptr) > 0) {
        outcome.status = PrintOutcome::Printed;
        outcome.printerName = printer.printerName();
        outcome.pageCount = job.pageCount;
    }
#else
    setUp(printer, job);
    if (paintPages(printer, job)) {
        outcome.status = PrintOutcome::Printed;
        outcome.printerName = printer.printerName();
        outcome.pageCount = job.pageCount;
    }
#endif
    return outcome;
}

QString pdfSavedMessage(const QString &path, int pageCount)
{
    const QString file = QDir::toNativeSeparators(path);
    if (pageCount > 1) {
        //~ message-box 6 ok pages pdf
        return QCoreApplication::translate("ReportPrinter",
                                           "Es ist kein Drucker eingerichtet. Die %1 Seiten wurden als PDF-Datei "
                                           "gespeichert:\n%2")
            .arg(pageCount)
            .arg(file);
    }
    //~ message-box 6 ok pdf
    return QCoreApplication::translate("ReportPrinter",
                                       "Es ist kein Drucker eingerichtet. Die Seite wurde als PDF-Datei gespeichert:\n%1")
        .arg(file);
}
