#pragma once

#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;

// Printing a document of one or more pages at once on the system's default printer: one copy,
// no preview, no progress window. Where no printer is set up, the same pages go into a PDF file
// in a given folder instead, so nothing printed is ever dropped without a word.
struct PrintJob {
    QString documentName;                                   // the job's name in the print queue
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{15.0, 15.0, 15.0, 15.0};
    int pageCount = 1;
    // Paints page `index` (0-based) of `pageCount`; the painter's origin is the top-left corner
    // inside the margins, its device tells the resolution.
    std::function<void(QPainter &painter, int index, int pageCount)> paintPage;

    // Where the PDF goes when there is no printer: the folder (ending with '/'), a base name
    // (the user's file name, say) and the moment the name is made of.
    QString pdfFolder;
    QString pdfBaseName;
    QDateTime pdfTime = QDateTime::currentDateTime();
};

struct PrintOutcome {
    enum Status { Printed, SavedAsPdf, Failed };
    Status status = Failed;
    QString printerName; // Printed: the printer
    QString pdfPath;     // SavedAsPdf: the file written
    int pageCount = 0;   // the pages that went out
};

PrintOutcome printDocument(const PrintJob &job);

// Prints onto a PDF file of that path, whatever printers there are.
PrintOutcome printToPdf(const PrintJob &job, const QString &path);

// A name for the PDF in `folder` made of the base name (without an extension; "Tavok" when
// empty; characters that are no good in file names become '_'), the date and the time:
// "anna_2026-12-15_17-05.pdf". When that file exists already, " (2)", " (3)"... are added until
// the name is free: an older file is never overwritten.
QString freePdfPath(const QString &folder, const QString &baseName, const QDateTime &at);

// The note that the pages went into a PDF file instead of a printer, naming the file and, when
// there is more than one, how many pages it holds.
QString pdfSavedMessage(const QString &path, int pageCount = 1);
