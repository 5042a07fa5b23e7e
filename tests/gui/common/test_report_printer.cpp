// Printed pages: labels placed in millimetres on the paper, PDF names that never overwrite,
// and the way to a PDF file when no printer is set up.
#include "support/PdfText.h"

#include "core/layout/PageLayout.h"
#include "core/files/PrintoutFile.h"
#include "gui/common/ReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The job carries a fixed time instead of the clock's, so the PDF names the tests expect can be
// written down in full.
PrintJob jobFor(const PageLayout &page, const QString &folder)
{
    PrintJob job;
    job.documentName = QStringLiteral("test");
    job.marginsMm = page.marginsMm;
    // The page is captured by value: the job stays usable after the caller's layout is gone, as in
    // unwritableFolderFails, which passes a temporary.
    job.paintPage = [page](QPainter &p, int, int) { page.paint(p); };
    job.pdfFolder = folder;
    job.pdfBaseName = QStringLiteral("anna.dat");
    job.pdfTime = QDateTime(QDate(2026, 12, 15), QTime(17, 5));
    return job;
}

} // namespace

class TestReportPrinter : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the variable is set before the first print looks for
    // printers. Nothing here creates the socket it names.
    void initTestCase()
    {
        // No print server: tests never reach a real printer.
        qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-cups.sock"))));
    }

    void pdfNames_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("name");
        QTest::newRow("user file") << QStringLiteral("anna.dat") << QStringLiteral("anna_2026-12-15_17-05.pdf");
        QTest::newRow("extension in capitals") << QStringLiteral("Bob.DAT") << QStringLiteral("Bob_2026-12-15_17-05.pdf");
        QTest::newRow("no user") << QString() << QStringLiteral("Tavok_2026-12-15_17-05.pdf");
        // Each forbidden character becomes one underscore: "a/b:c*?" turns into "a_b_c__", and the
        // underscore before the date makes three in a row.
        QTest::newRow("characters no file name may hold") << QStringLiteral("a/b:c*?.dat")
                                                          << QStringLiteral("a_b_c___2026-12-15_17-05.pdf");
        // A leading dot would hide the file on Unix. The ".x" is kept as the name and not cut off
        // as an extension.
        QTest::newRow("a name that would hide the file") << QStringLiteral(".x") << QStringLiteral("Tavok.x_2026-12-15_17-05.pdf");
    }

    void pdfNames()
    {
        QFETCH(QString, base);
        QFETCH(QString, name);
        // The 59 seconds must be dropped, not rounded up to 17-06. With 1 as the last argument the
        // name carries no number.
        QCOMPARE(printoutFileName(base, QDateTime(QDate(2026, 12, 15), QTime(17, 5, 59)), 1), name);
    }

    void olderPdfIsNeverOverwritten()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        const QDateTime at(QDate(2026, 12, 15), QTime(17, 5));
        QStringList made;
        // Same folder, name and minute each time; only the contents differ, "0", "1" and "2".
        for (int i = 0; i < 3; ++i) {
            const SavedPrintout saved = savePrintout(folder, QStringLiteral("anna.dat"), at, QByteArray::number(i));
            QVERIFY(!saved.error.failed());
            made << QFileInfo(saved.path).fileName();
        }
        QCOMPARE(made, QStringList({QStringLiteral("anna_2026-12-15_17-05.pdf"), QStringLiteral("anna_2026-12-15_17-05 (2).pdf"),
                                    QStringLiteral("anna_2026-12-15_17-05 (3).pdf")}));
        QFile first(folder + made[0]);
        QVERIFY(first.open(QIODevice::ReadOnly));
        // The names alone would not show an overwrite; the first file must still hold what the
        // first save put in.
        QCOMPARE(first.readAll(), QByteArray("0"));
    }

    // Labels land where their millimetres say, measured from the paper's edge in the PDF.
    void labelsAtTheirMillimetres_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("mm");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<qreal>("left");  // expected left edge of the ink, from the paper's edge
        QTest::addColumn<qreal>("right"); // expected right edge; < 0: not checked
        // Expected edges are the label's millimetres plus the 15 mm margin: 0 + 15 = 15.0 here,
        // and 49.3 + 15 = 64.3 in the next row.
        QTest::newRow("left aligned at the margin") << QStringLiteral("Alpha") << QRectF(0, 0, 50, 6)
                                                    << int(Qt::AlignLeft) << 15.0 << -1.0;
        QTest::newRow("left aligned inside") << QStringLiteral("Beta") << QRectF(49.3, 48.3, 19.8, 6)
                                             << int(Qt::AlignLeft) << 64.3 << -1.0;
        // The right edge is 127.0 + 52.9 + 15 = 194.9. The left edge depends on the width of the
        // text, so it is not checked.
        QTest::newRow("right aligned") << QStringLiteral("Gamma") << QRectF(127.0, 15.5, 52.9, 6)
                                       << int(Qt::AlignRight) << -1.0 << 194.9;
    }

    void labelsAtTheirMillimetres()
    {
        QFETCH(QString, text);
        QFETCH(QRectF, mm);
        QFETCH(int, alignment);
        QFETCH(qreal, left);
        QFETCH(qreal, right);
        PageLayout page;
        PageLayout::Label &l = page.addLabel(QStringLiteral("l"), mm.topLeft(), mm.width(), text, pageFont(12, true),
                                             Qt::Alignment(alignment) | Qt::AlignTop);
        // addLabel takes a width but no height; it is set through the returned reference, and
        // before jobFor copies the page.
        l.mm.setHeight(mm.height());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        QCOMPARE(printToPdf(jobFor(page, dir.path() + u'/'), path).status, PrintOutcome::SavedAsPdf);
        const QList<PdfWord> words = pdfWords(path);
        // A failed comparison leaves the test here, so words[0] below is there to be read.
        QCOMPARE(words.size(), 1);
        QCOMPARE(words[0].text, text);
        // Glyphs keep a little side bearing; half a millimetre covers it.
        if (left >= 0)
            QVERIFY2(qAbs(words[0].mm.left() - left) < 0.7, qPrintable(QString::number(words[0].mm.left())));
        if (right >= 0)
            QVERIFY2(qAbs(words[0].mm.right() - right) < 0.7, qPrintable(QString::number(words[0].mm.right())));
        // The top of the ink lies just below the label's top (15 mm margin).
        QVERIFY2(words[0].mm.top() >= 15.0 + mm.top() - 0.2 && words[0].mm.top() < 15.0 + mm.top() + 2.0,
                 qPrintable(QString::number(words[0].mm.top())));
    }

    // The same page on an image: millimetres turn into pixels by the image's resolution.
    void paintsOnAnImage()
    {
        PageLayout page;
        // Covers 10 to 40 mm across and 20 to 60 mm down. The pixels expected below show that
        // paint() itself adds no margin.
        page.addBox(QRectF(10, 20, 30, 40), 0, Qt::black, Qt::red);
        QImage image(QSize(800, 1200), QImage::Format_RGB32);
        // QImage wants dots per metre: 200 dpi / 0.0254 m = 7874.
        image.setDotsPerMeterX(qRound(200 / 0.0254));
        image.setDotsPerMeterY(qRound(200 / 0.0254));
        image.fill(Qt::white);
        QPainter p(&image);
        page.paint(p);
        p.end();
        // 10 mm at 200 dpi = 78.7 px; 40 mm = 315 px; 20 mm = 157.5; 60 mm = 472.4
        QCOMPARE(image.pixelColor(80, 160), QColor(Qt::red));
        // The samples lie a few pixels to either side of an edge: x = 313 is inside and 317
        // outside the right edge at 315, and y = 155 is just above the top at 157.5.
        QCOMPARE(image.pixelColor(313, 470), QColor(Qt::red));
        QCOMPARE(image.pixelColor(76, 160), QColor(Qt::white));
        QCOMPARE(image.pixelColor(80, 155), QColor(Qt::white));
        QCOMPARE(image.pixelColor(317, 470), QColor(Qt::white));
    }

    // No printer set up: every page goes into a PDF in the given folder, nothing is dropped.
    void withoutPrinterIntoPdf()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        PrintJob job;
        job.pageCount = 3;
        // The index counts from 0, hence the + 1 in the text. Each page builds its own layout, so
        // nothing carries over from the page before.
        job.paintPage = [](QPainter &p, int index, int count) {
            PageLayout page;
            page.addLabel(QStringLiteral("n"), {0, 0}, 100, QStringLiteral("Seite %1 von %2").arg(index + 1).arg(count),
                          pageFont(12, false), Qt::AlignLeft);
            page.paint(p);
        };
        job.pdfFolder = folder;
        job.pdfBaseName = QStringLiteral("anna.dat");
        job.pdfTime = QDateTime(QDate(2026, 12, 15), QTime(9, 30));
        // The same call that would print on paper; the outcome tells the caller which way was
        // taken and where the file is.
        const PrintOutcome outcome = printDocument(job);
        QCOMPARE(outcome.status, PrintOutcome::SavedAsPdf);
        // Hours below ten are padded: 9:30 becomes 09-30.
        QCOMPARE(outcome.pdfPath, folder + QStringLiteral("anna_2026-12-15_09-30.pdf"));
        QCOMPARE(pdfPageCount(outcome.pdfPath), 3);
        const QString text = pdfText(outcome.pdfPath);
        QVERIFY(text.contains(QStringLiteral("Seite 1 von 3")));
        QVERIFY(text.contains(QStringLiteral("Seite 3 von 3")));
        QVERIFY(pdfSavedMessage(outcome.pdfPath).contains(outcome.pdfPath));

        // A second print at the same minute keeps the first file.
        const PrintOutcome second = printDocument(job);
        // The job is used again unchanged; the number in brackets comes from the file already in
        // the folder.
        QCOMPARE(second.pdfPath, folder + QStringLiteral("anna_2026-12-15_09-30 (2).pdf"));
        QVERIFY(QFileInfo::exists(outcome.pdfPath));
    }

    void unwritableFolderFails()
    {
        PrintJob job = jobFor(PageLayout(), m_dir.path() + QStringLiteral("/missing/folder/"));
        const PrintOutcome outcome = printDocument(job);
        QCOMPARE(outcome.status, PrintOutcome::Failed);
        // A failed print reports no path, so no caller can name a file that was not written.
        QVERIFY(outcome.pdfPath.isEmpty());
        // QDir::isEmpty is also true for a folder that does not exist. It would be false if
        // printing had created "folder" inside "missing".
        QVERIFY(QDir(m_dir.path() + QStringLiteral("/missing")).isEmpty());
    }

private:
    // Removed with its contents when the test object goes. It also serves as the parent of paths
    // that must not exist.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestReportPrinter)
#include "test_report_printer.moc"
