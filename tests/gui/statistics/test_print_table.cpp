// The print table of the overall statistics (drucktmp.DBF) and the printed list made from it.
#include "support/PdfText.h"

#include "core/statistics/OverallListLine.h"
#include "core/layout/OverallReport.h"
#include "core/files/PrintTable.h"
#include "gui/statistics/TGesamtReport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Fields = QStringList;

// Turns the fixed array into a list, so that it can be compared with the expected fields and a
// failure names the entry that differs.
Fields toList(const std::array<QString, 8> &fields)
{
    return Fields(fields.begin(), fields.end());
}

// The table as python3-dbf sees it: {"version", "codepage", "fields": [[name, type, width, decimals]], "records": [[...]]}.
QJsonObject readWithPythonDbf(const QString &path)
{
    // The reader is a separate program and shares no code with the writer, so a mistake made in
    // both directions cannot cancel itself out. Character fields are padded with blanks to their
    // width, and rstrip() takes these off before the records are compared.
    static const char *script = R"(
import dbf, json, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
fields = []
for name in t.field_names:
    info = t.field_info(name)
    fields.append([name.upper(), chr(info.field_type), info.length, info.decimal])
records = [[str(r[n]).rstrip() for n in t.field_names] for r in t]
print(json.dumps({"version": t.version, "codepage": t.codepage.name, "fields": fields, "records": records}))
t.close()
)";
    QProcess python;
    // Python hands what follows the script to it as arguments, so the path arrives as sys.argv[1].
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // A failure is only logged here. The output is then normally no valid JSON, the object comes
    // back empty, and the caller's comparisons fail with the reason in the log.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        qWarning("python3-dbf: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The text of one page.
QString pageText(const QString &pdf, int page)
{
    QProcess p;
    // The same number as first and last page limits the text to that page, and "-" sends it to
    // standard output. The layout option keeps the words of a printed row on one line, which the
    // search for the header row in reportPages() relies on.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // If the tool is missing or fails, the text is empty and the searches for words in it fail.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The tests follow a list line on its way to paper: printTableFields() cuts it,
// PrintTable::write() stores the fields, and TGesamtReport prints the stored table to a PDF.
// Outside programs read the table and the page texts back. Every test that writes files makes its
// own temporary folder, so the tests share nothing and can run in any order.
class TestPrintTable : public QObject {
    Q_OBJECT
private slots:
    // The part before the first semicolon is the run number and is not among the fields. Up to
    // eight fields follow: missing ones are empty, and the eighth takes all that is left,
    // semicolons included. A line that is only the error text puts it into the eighth field. A
    // number that cannot be read gives 0, which stands for no run.
    void cutting_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<int>("runNumber");
        QTest::newRow("run line") << QStringLiteral("12;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")
                                  << Fields{"05.11.2003", "Farbe/Wort - Version 2", "4", "1", "623", "0", "2", "1"} << 12;
        QTest::newRow("placeholder") << QStringLiteral("-;-;Keine Daten vorhanden;0;0;0;0;0;0")
                                     << Fields{"-", "Keine Daten vorhanden", "0", "0", "0", "0", "0", "0"} << 0;
        QTest::newRow("data error") << QStringLiteral("Datenfehler") << Fields{"", "", "", "", "", "", "", "Datenfehler"}
                                    << 0;
        QTest::newRow("eighth keeps the rest") << QStringLiteral("3;d;t;1;2;3;4;5;6;7")
                                               << Fields{"d", "t", "1", "2", "3", "4", "5", "6;7"} << 3;
        QTest::newRow("short line") << QStringLiteral("4;d;t") << Fields{"d", "t", "", "", "", "", "", ""} << 4;
        QTest::newRow("no number") << QStringLiteral("x;d;t;1;2;3;4;5;6") << Fields{"d", "t", "1", "2", "3", "4", "5", "6"}
                                   << 0;
    }
    void cutting()
    {
        QFETCH(QString, line);
        QFETCH(Fields, fields);
        QFETCH(int, runNumber);
        QCOMPARE(toList(printTableFields(line)), fields);
        QCOMPARE(runNumberOfLine(line), runNumber);
    }

    // Another program reads back what was written: fields, types, widths, records, umlauts.
    void readBackByPythonDbf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(PrintTable::fileName());
        // An ordinary run, one with umlauts and a slash, a placeholder line and the bare error
        // text.
        const QStringList lines = {
            QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1"),
            QStringLiteral("2;06.11.2003;Zählen/Größe - Übung 3;40;38;1012;215;2;0"),
            QStringLiteral("-;-;Datenfehler;0;0;0;0;0;0"),
            QStringLiteral("Datenfehler"),
        };
        // A fixed date instead of today's makes the date bytes in the file header predictable.
        QCOMPARE(PrintTable::write(path, lines, QDate(2026, 12, 15)), PrintTable::Created);
        // The table is the only file in the folder, so writing leaves no helper file behind, and
        // its name has exactly this upper and lower case.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("drucktmp.DBF")});

        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray header = raw.read(32);
        QCOMPARE(quint8(header[0]), quint8(0x03));                   // dBASE III
        // The year is stored as its distance from 1900: 126 is 0x7e, followed by month 12 as 0x0c
        // and day 15 as 0x0f.
        QCOMPARE(QByteArray(header.mid(1, 3)), QByteArray("\x7e\x0c\x0f")); // 2026-12-15
        QCOMPARE(quint8(header[29]), quint8(87));                    // Windows-1252

        const QJsonObject table = readWithPythonDbf(path);
        QCOMPARE(table.value("codepage").toString(), QStringLiteral("cp1252"));
        // All eight are text fields without decimals. The second is 30 wide for the type and the
        // last 11, just enough for "Datenfehler"; the rest are 10, the length of a date.
        QJsonArray expectedFields;
        for (int i = 1; i <= 8; ++i)
            expectedFields.append(QJsonArray{QStringLiteral("F%1").arg(i), QStringLiteral("C"), i == 2 ? 30 : i == 8 ? 11 : 10, 0});
        QCOMPARE(table.value("fields").toArray(), expectedFields);

        const QJsonArray records = table.value("records").toArray();
        QCOMPARE(records.size(), lines.size());
        for (int r = 0; r < lines.size(); ++r) {
            QJsonArray expected;
            // The expected values come from the function that cutting() tests, so this loop checks
            // only the storing and reading.
            for (const QString &field : printTableFields(lines[r]))
                expected.append(field);
            QCOMPARE(records[r].toArray(), expected);
        }
        // Compared with a literal as well, so that the umlauts do not depend on the cutting
        // function.
        QCOMPARE(records[1].toArray()[1].toString(), QStringLiteral("Zählen/Größe - Übung 3"));
    }

    // Every print starts from a new table, also over a file that is no table at all.
    void replacedAtEachWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(PrintTable::fileName());
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a table");
        junk.close();

        QCOMPARE(PrintTable::write(path, {QStringLiteral("1;01.01.2020;a;1;1;1;1;1;1"), QStringLiteral("2;02.01.2020;b;1;1;1;1;1;1")},
                                   QDate::currentDate()),
                 PrintTable::Created);
        QCOMPARE(PrintTable::read(path).size(), 2);
        // One line after two: a table that was added to would now have three records, and one
        // overwritten only in part would still show an old one.
        QCOMPARE(PrintTable::write(path, {QStringLiteral("7;03.01.2020;c;1;1;1;1;1;1")}, QDate::currentDate()),
                 PrintTable::Created);
        const QList<PrintTable::Record> records = PrintTable::read(path);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0][0], QStringLiteral("03.01.2020"));
        // An empty list is no error; it gives a valid table without records.
        QCOMPARE(PrintTable::write(path, {}, QDate::currentDate()), PrintTable::Created);
        QCOMPARE(PrintTable::read(path).size(), 0);
    }

    void cannotCreate()
    {
        QTemporaryDir dir;
        // The folder in this path does not exist, and write() has to report that instead of making
        // it.
        const QString path = dir.filePath(QStringLiteral("missing/") + PrintTable::fileName());
        QCOMPARE(PrintTable::write(path, {QStringLiteral("Datenfehler")}, QDate::currentDate()), PrintTable::CannotCreate);
        QVERIFY(!QFile::exists(path));
    }

    // The header band stands on every page; an empty table still prints its one page.
    // Where the texts stand on the paper, in millimetres from its top-left corner (15 mm margins).
    void reportPositions()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath(PrintTable::fileName());
        QCOMPARE(PrintTable::write(table, {QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;40;38;1012;215;2;7"),
                                           QStringLiteral("2;06.11.2003;Zahl/Anzahl - Version 1;20;20;650;99;0;0")},
                                   QDate::currentDate()),
                 PrintTable::Created);
        TGesamtReport report;
        // The report prints the name as it is given, so the ending is still there and is searched
        // for below.
        report.Name = QStringLiteral("anna.dat");
        report.Zeit = QStringLiteral("06.11.2003 - 14.07");
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        QCOMPARE(report.printTableToPdf(table, pdf).status, PrintOutcome::SavedAsPdf);

        const QList<PdfWord> words = pdfWords(pdf);
        // Counts nth down at each match: with 1 the first match is passed over and the second
        // returned. A word that is not found gives an empty rectangle with all edges at 0, which
        // near() refuses because every expected position is 15 mm or more.
        auto find = [&words](const QString &text, int nth = 0) {
            for (const PdfWord &w : words) {
                if (w.text == text && nth-- == 0)
                    return w.mm;
            }
            return QRectF();
        };
        const double tolerance = 1.0;
        auto near = [tolerance](double actual, double expected) { return std::abs(actual - expected) < tolerance; };
        QVERIFY(near(find("anna.dat").left(), 15.0));
        // 15 + 127 + 52.9 is 194.9 mm, just inside the right margin at 195. Right-aligned texts
        // are measured at their right edge, because the left one moves with the length of the
        // text.
        QVERIFY(near(find("14.07").right(), 15.0 + 127.0 + 52.9));           // Zeit, right-aligned
        QVERIFY(near(find("Datum").left(), 15.0 + 1.0));
        QVERIFY(near(find("Interfer.").right(), 15.0 + 163.7 + 15.9));
        QVERIFY(near(find("05.11.2003").left(), 15.0 + 0.7));
        QVERIFY(near(find("1012").right(), 15.0 + 110.5 + 16.2));           // F5, right-aligned
        QVERIFY(near(find("7").right(), 15.0 + 163.4 + 16.2));              // F8
        // Record rows 6.9 mm apart, the first below the 19.8 mm header band.
        const double firstRow = find("05.11.2003").top();
        // The first row has to begin between 34.8 and 41.7 mm from the top, that is below the
        // header band and within one row's height of it.
        QVERIFY(firstRow > 15.0 + 19.8 && firstRow < 15.0 + 19.8 + 6.9);
        QVERIFY(near(find("06.11.2003", 1).top() - firstRow, 6.9)); // the first one stands in Zeit
    }

    // The rows lie on both sides of a page break: 35 records fill one page and the 36th starts a
    // second. 100 records take 35, 35 and 30, which makes three pages.
    void reportPages_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("one page full") << OverallReportLayout::recordsPerPage() << 1;
        QTest::newRow("one more") << OverallReportLayout::recordsPerPage() + 1 << 2;
        QTest::newRow("100 runs") << 100 << 3;
    }
    void reportPages()
    {
        QFETCH(int, records);
        QFETCH(int, pages);
        // The height left is 247.2 mm, or 35.8 rows, and only whole rows count.
        QCOMPARE(OverallReportLayout::recordsPerPage(), 35); // (297 - 30 - 19.8) / 6.9
        QTemporaryDir dir;
        QStringList lines;
        // The remainder keeps the day between 01 and 28, a valid date for any number of records.
        // The value 600 + i is different in every line, so the last record can be found by it.
        for (int i = 1; i <= records; ++i)
            lines << QStringLiteral("%1;%2.11.2003;Farbe/Wort - Version 2;40;38;%3;215;2;0").arg(i).arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(600 + i);
        if (records > 0)
            lines[0] = QStringLiteral("Datenfehler"); // wider than its column: printed whole
        const QString table = dir.filePath(PrintTable::fileName());
        QCOMPARE(PrintTable::write(table, lines, QDate::currentDate()), PrintTable::Created);

        TGesamtReport report;
        report.Name = QStringLiteral("anna.dat");
        // Joins date and time to "05.11.2003 - 14.07", the text looked for on every page.
        report.Zeit = overallReportTime(QStringLiteral("05.11.2003"), QStringLiteral("14.07"));
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        QCOMPARE(report.printTableToPdf(table, pdf).status, PrintOutcome::SavedAsPdf);
        QCOMPARE(pdfPageCount(pdf), pages);
        int listed = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("anna.dat")) && text.contains(QStringLiteral("05.11.2003 - 14.07")), qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Datum\\s+Übungstyp\\s+Anzahl\\s+Richtig\\s+Mittelw\\.\\s+St\\.-Abw\\.\\s+Falsch\\s+Interfer\\."))),
                     qPrintable(text));
            listed += int(text.count(QStringLiteral("Farbe/Wort - Version 2")));
        }
        // The error line took the place of the first run, so one run fewer is listed. Without
        // records this would be -1, hence the lower limit of 0.
        QCOMPARE(listed, std::max(records - 1, 0));
        QCOMPARE(pageText(pdf, 1).contains(QStringLiteral("Datenfehler")), records > 0);
        // The last record has to stand on the last page: with 100 records that is 700 on page 3.
        // The blank after the number makes sure it ends there.
        if (records > 0)
            QVERIFY(pageText(pdf, pages).contains(QStringLiteral("%1 ").arg(600 + records)));
    }
};

QTEST_MAIN(TestPrintTable)
#include "test_print_table.moc"
