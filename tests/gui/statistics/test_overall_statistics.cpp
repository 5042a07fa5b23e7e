// The overall statistics: the main screen's Gesamtstatistikbutton, the list dialog with all and
// today's runs, "Details", the print and the list model.
#include "support/test_statsfile_helpers.h"
#include "support/DialogDriver.h"
#include "support/PdfText.h"

#include "gui/common/FocusTimers.h"
#include "gui/main/MainScreenWindows.h"
#include "app/UserHistory.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/statistics/WordTables.h"
#include "core/statistics/OverallListLine.h"
#include "core/files/PrintTable.h"
#include "core/layout/OverallReport.h"
#include "core/files/SummaryLineModel.h"
#include "gui/statistics/TGesamtReport.h"
#include "gui/statistics/TGesamtstatistikDialog.h"
#include "gui/statistics/TFilterDialog.h"
#include "gui/common/DialogAnswers.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <numeric>

#include <sys/stat.h>

using namespace statsfile_test;

namespace {

// The values 623 and 912 are used beyond the trials themselves: two tests look for them, padded
// with blanks, in the text blockText() makes and spoil them to get a data error. With other
// numbers here those replacements would find nothing and the blocks would stay valid.
const QList<Trial> FourTrials = {{1, 1, 623, 3}, {3, 4, 912, 4}, {2, 0, 3000, 1}, {4, 4, 75, 2}};

// Gives the date in the form the blocks of a user file use, so that a block written with it counts
// as one of today's runs.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Reads the cells through index() and data() as a view does, so it sees only rows that have been
// committed. A cell without a value comes out as an empty string.
QStringList column(const SummaryLineModel &model, int c)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, c).data().toString();
    return out;
}

// The main screen's Gesamtstatistikbutton.
int openOverallStatistics()
{
    // The result is the dialog's own, for instance 2 after Escape and 1 after Enter, and 0 when no
    // dialog was opened.
    MainScreenActions actions(nullptr);
    return actions.flows.overallStatistics();
}

// A run that stands for the one the main screen holds before the statistics are opened.
RunResult ownRun()
{
    // The date 24.12.1999 and the time 444 occur in none of the user files written here. When
    // lastRun equals this run again after the dialog has closed, it was really put back and is not
    // a listed run left over.
    RunResult run = runWith({{2, 2, 444, 2}});
    run.svdate = QStringLiteral("24.12.1999");
    run.svtime = QStringLiteral("18.00");
    run.prtkey = QStringLiteral("T-111");
    return run;
}

} // namespace

// The tests share programState() and the one dialog from gesamtstatistikDialog(), which keeps its
// list and its filter after closing. Each dialog test therefore first calls useFile() to set the
// user, the file and the held run, then openAndRun() to open the dialog as the main screen does
// and act on it. Values are mostly collected while the dialog is open and compared after it has
// closed, because a failing QCOMPARE inside a lambda would leave only the lambda and not the test.
class TestOverallStatistics : public QObject {
    Q_OBJECT
private:
    // Serves both as the user folder and as BasisPfad. Files stay in it from one test to the next,
    // so a test that needs an absent or fresh drucktmp.DBF has to remove the old one itself.
    QTemporaryDir m_dir;

    void useFile(const QString &name, const QByteArray &bytes)
    {
        // Writes the file and makes its owner the current user; any earlier file of that name gets
        // the new content.
        SessionState &session = programState().session;
        // The slash at the end is needed, because file names are appended to the folder as they
        // are.
        session.UserFolder = m_dir.path() + u'/';
        session.UserFileName = name;
        writeBytes(session.UserFolder + name, bytes);
        // The same run is put in place for every test. While the dialog is open lastRun can hold a
        // listed run, so the tests compare it with ownRun() only after closing.
        session.lastRun = ownRun();
    }

    // Opens the dialog through the main screen's handler and runs `input` on it.
    int openAndRun(const std::function<void(TGesamtstatistikDialog &)> &input)
    {
        TGesamtstatistikDialog &d = gesamtstatistikDialog();
        // The opening call returns only once the dialog has closed, so the input goes in as a
        // second function that runs while the dialog is open.
        return runModal(d, [] { return openOverallStatistics(); }, [&d, input] {
            input(d);
            // An input that closed the dialog itself, by a key or by done(), keeps its result.
            // Otherwise the dialog is closed here so that the test can go on; -2 cannot be
            // mistaken for the 1 of Enter or the 2 of Escape.
            if (d.isVisible())
                d.done(-2);
        });
    }

private slots:
    void initTestCase()
    {
        // If this fails, QtTest runs none of the test functions, so no test writes to a folder
        // that does not exist.
        QVERIFY(m_dir.isValid());
        // Printing goes to a PDF in the data folder, whatever printers the machine has.
        qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-cups.sock"))));
        // The print table is made in this folder; printTableCannotBeMade() changes the path for a
        // while and puts it back.
        programState().env.BasisPfad = m_dir.path() + u'/';
        SetWordTables();
    }
    void cleanup()
    {
        // Runs after every test and every data row, also after a failed one. Answers can be left
        // over, as in unreadableFile(), where the one for the single run stays unused on purpose;
        // without the reset they would reach the next test.
        MessageBoxAnswers::reset();
        DialogAnswers::reset();
    }

    // The label is the name up to the first ".dat", whatever its case, so "a.dat.dat" gives "a".
    // Without that ending the label is empty. The temporary user also gets an empty label, but
    // only in the exact upper-case spelling: "$$temp$$.dat" is treated as an ordinary name.
    void nameLabel_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << "anna.dat" << "anna";
        QTest::newRow("upper case ending") << "Anna Maier.DAT" << "Anna Maier";
        QTest::newRow("temporary user") << "$$TEMP$$.DAT" << "";
        QTest::newRow("temporary in lower case") << "$$temp$$.dat" << "$$temp$$";
        QTest::newRow("no ending") << "anna" << "";
        QTest::newRow("first .dat") << "a.dat.dat" << "a";
    }
    void nameLabel()
    {
        QFETCH(QString, file);
        QFETCH(QString, label);
        QCOMPARE(userNameLabel(file), label);
    }

    void model()
    {
        SummaryLineModel model;
        // Attached before the first change, so that it follows every signal of the model and
        // reports an inconsistent one as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.clear();
        // The three kinds of line a list can hold: a run with nine fields, a placeholder whose
        // number and date are dashes, and the bare error text without a semicolon.
        model.addLine(QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1"));
        model.addLine(QStringLiteral("-;-;Unbekannt;0;0;0;0;0;0"));
        model.addLine(QStringLiteral("Datenfehler"));
        QCOMPARE(model.rowCount(), 0); // the views learn of a refill when it ends
        model.commit();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 9);
        QCOMPARE(column(model, 0), (QStringList{"1", "-", "Datenfehler"}));
        // "Datenfehler" has a single field, so it fills column 0 and leaves the others empty; the
        // row still has nine columns like the rest.
        QCOMPARE(column(model, 2), (QStringList{"Farbe/Wort - Version 2", "Unbekannt", ""}));
        QCOMPARE(column(model, 8), (QStringList{"1", "0", ""}));
        // Emptying takes the same two steps as filling: clear() drops the lines and commit() makes
        // the views see it.
        model.clear();
        model.commit();
        QCOMPARE(model.rowCount(), 0);
    }

    // Three runs, the second of today: 1, 2, 3 in all; only 2 today; "Details" opens run 2;
    // afterwards the main screen's run is back.
    void allTodayAndDetails()
    {
        // Runs are numbered by their place in the file. With today's block between two older ones,
        // the filtered list has to show 2; a list that counted its own rows anew would show 1.
        useFile(QStringLiteral("anna.DAT"), blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials)
                                                  + blockText(today(), "T-232", "Zahl/Anzahl", FourTrials)
                                                  + blockText("04.01.2020", "T-141", "Farbe/Wort", FourTrials));
        QStringList numbersAll, numbersToday;
        // The start values differ from every expected one, so a step that did not run shows up in
        // the comparisons below.
        int selectedOnOpen = -1, selectedAfterToday = -1, countAtOpen = -1;
        QString detailsDate, name, header;
        int detailsRunCount = -1, chartRuns = 0, chartRunCount = 0;
        const int result = openAndRun([&](TGesamtstatistikDialog &d) {
            numbersAll = column(*d.Lines, 0);
            selectedOnOpen = d.selectedRow();
            countAtOpen = d.history()->runCountAtOpen;
            name = d.NameLabel->text();
            header = d.Lines->headerData(2, Qt::Horizontal).toString();
            QTest::mouseClick(d.TagButton, Qt::LeftButton);
            numbersToday = column(*d.Lines, 0);
            selectedAfterToday = d.selectedRow();
            // The answer has to be laid ready before the click, because the click opens the single
            // run modally and returns only when it has closed. The function looks at that dialog
            // while it is shown.
            DialogAnswers::setNext(QStringLiteral("TEinzelstatistikDialog"), 2, [&](QDialog &single) {
                detailsDate = static_cast<TEinzelstatistikDialog &>(single).shownRun().svdate;
                detailsRunCount = d.history()->runCount;
            });
            QTest::mouseClick(d.DetailButton, Qt::LeftButton);
            // The chart keeps to today's runs and reads as far as the file went on opening.
            DialogAnswers::setNext(QStringLiteral("TFilterDialog"), 1, [&](QDialog &chart) {
                // Exactly one bar is expected. Any other number gives -1, which also keeps first()
                // from being called on an empty list.
                chartRuns = static_cast<TFilterDialog &>(chart).bars().size() == 1
                    ? static_cast<TFilterDialog &>(chart).bars().first().runNumber : -1;
                chartRunCount = d.history()->runCount;
            });
            QTest::mouseClick(d.Graphbutton, Qt::LeftButton);
            // Sent to the window and not to a widget, so the key takes the way a real key press
            // takes through the dialog. Its result is the 2 checked below.
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        });
        QCOMPARE(result, 2);
        QCOMPARE(numbersAll, (QStringList{"1", "2", "3"}));
        // Rows count from 0: on opening the last of the three lines is selected, and after the
        // filter the only one left.
        QCOMPARE(selectedOnOpen, 2);
        QCOMPARE(countAtOpen, 3);
        QCOMPARE(name, QStringLiteral("anna"));
        QCOMPARE(header, QStringLiteral("Übungstyp"));
        QCOMPARE(numbersToday, QStringList{"2"});
        QCOMPARE(selectedAfterToday, 0);
        QCOMPARE(detailsDate, today());
        // Showing run 2 leaves the count at 2 although the file has three runs. The chart then
        // reads to the 3 kept in runCountAtOpen, so it does not depend on which run was looked at
        // before.
        QCOMPARE(detailsRunCount, 2);
        QCOMPARE(chartRuns, 2);
        QCOMPARE(chartRunCount, 3);
        QCOMPARE(programState().session.lastRun, ownRun());
        QVERIFY(gesamtstatistikDialog().history()->todayOnly); // until the next opening
    }

    // Placeholder and data-error lines have no run behind them: "Details" does nothing.
    void detailsWithoutRun()
    {
        QByteArray broken = blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials);
        // Both texts are ten characters long, so only the number becomes invalid and the layout of
        // the line stays as it was.
        broken.replace("       623", "       6x3");
        // The block without trials gives the placeholder line and the broken block the error line,
        // in this order.
        useFile(QStringLiteral("bert.dat"), blockText("01.01.2020", "/", "", {}) + broken);
        QStringList lines;
        int opened = 0;
        const int result = openAndRun([&](TGesamtstatistikDialog &d) {
            lines = d.Lines->lines();
            // Each row is tried in both ways, with the button and with the double-click handler.
            for (int row = 0; row < d.Lines->rowCount(); ++row) {
                d.selectRow(row);
                QTest::mouseClick(d.DetailButton, Qt::LeftButton);
                d.StatistikListBoxDblClick();
            }
            // Counts the dialogs that asked for an answer. None was laid ready, so a single run
            // opened by mistake would be seen here.
            opened = int(DialogAnswers::asked().size());
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        });
        QCOMPARE(lines, (QStringList{"-;-;Keine Daten vorhanden;0;0;0;0;0;0", "Datenfehler"}));
        QCOMPARE(opened, 0);
        QCOMPARE(result, 1); // Enter
    }

    void noDialog_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        // A name whose file is gone is treated like no name at all, so the first two rows expect
        // the same text. Only a file that exists and is empty gets the message about missing
        // statistics.
        const QString noUser = QStringLiteral("Es ist noch kein Benutzer angemeldet.");
        QTest::newRow("no user") << "" << false << noUser;
        QTest::newRow("file gone") << "gone.dat" << false << noUser;
        QTest::newRow("no runs") << "new.dat" << true
                                 << "Es liegen noch keine Statistiken für den angemeldeten Benutzer vor.";
    }
    void noDialog()
    {
        QFETCH(QString, file);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        // Sets the folder and the held run under another name; the name under test replaces it
        // afterwards, and its file is then made or removed to suit the row.
        useFile(QStringLiteral("other.dat"), {});
        SessionState &session = programState().session;
        session.UserFileName = file;
        if (exists)
            writeBytes(session.UserFolder + file, {});
        else
            QFile::remove(session.UserFolder + file);

        MessageBoxAnswers::setNext({2});
        // 0 means that the message was all that came and no dialog was opened.
        QCOMPARE(openOverallStatistics(), 0);
        QCOMPARE(MessageBoxAnswers::askedTexts(), QStringList{message});
        QVERIFY(!gesamtstatistikDialog().isVisible());
        QCOMPARE(session.lastRun, ownRun());
    }

    // A user file that exists but cannot be read: a clear message naming it, and never the
    // runs of the file read before under this user's name, neither on opening nor in the open
    // dialog (the list, its print and "Details").
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder named like the user file") << "folder";
        // The link is not followed: the file it leads to is never read, the link is named.
        QTest::newRow("a link to a file whose reading fails") << "io error";
    }
    void unreadableFile()
    {
        QFETCH(QString, kind);
        // On Linux this file can be opened, but reading it at address 0 fails because nothing is
        // mapped there. That makes it a target with a real read error, even for an administrator,
        // whom file permissions would not stop.
        QFile mem(QStringLiteral("/proc/self/mem"));
        char byte = 0;
        // The row is skipped where the system has no such file or lets the byte be read; the
        // folder row does not depend on it.
        if (kind == "io error" && (!mem.open(QIODevice::ReadOnly) || mem.read(&byte, 1) != -1))
            QSKIP("no file here whose reading fails");
        // The path may hold a file, a link or an empty folder from before. QFile::remove() takes
        // the first two and rmdir() the last, so one of the calls has nothing to do and its result
        // is not looked at.
        const auto makeUnreadable = [&](const QString &path) {
            QFile::remove(path);
            QDir().rmdir(path);
            if (kind == "folder")
                QVERIFY(QDir().mkdir(path));
            else
                QVERIFY(QFile::link(mem.fileName(), path));
        };
        // The expected text is the sentence with the path, a line break and the reason. For the
        // link the reason is FileError::Link and not a read error, which shows that the link was
        // refused before anything was read through it.
        const auto message = [&kind](const QString &path) {
            const FileError why{kind == "folder" ? FileError::Folder : FileError::Link, path, 0};
            return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(path))
                   + u'\n' + why.text();
        };

        // Anna's two runs are listed first.
        useFile(QStringLiteral("anna.dat"), blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials)
                                                + blockText("04.01.2020", "T-232", "Zahl/Anzahl", FourTrials));
        // This opening leaves two rows in the dialog's list. Without them the check further down
        // that the list is empty for Bob would prove nothing.
        QCOMPARE(openAndRun([](TGesamtstatistikDialog &d) { d.done(2); }), 2);
        QCOMPARE(gesamtstatistikDialog().Lines->rowCount(), 2);

        // Then Bob is the user, and his file cannot be read.
        SessionState &session = programState().session;
        session.UserFileName = QStringLiteral("bob.dat");
        const QString bob = session.UserFolder + session.UserFileName;
        makeUnreadable(bob);
        MessageBoxAnswers::setNext({2});
        bool shown = false;
        QTimer closer; // closes the dialog should it open all the same
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, this, [&shown] {
            shown = gesamtstatistikDialog().isVisible();
            if (shown)
                gesamtstatistikDialog().done(-2);
        });
        // With 0 ms the timer fires as soon as an event loop runs, as a modal dialog would start
        // one. If none opens, stop() cancels it and `shown` stays false.
        closer.start(0);
        QCOMPARE(openOverallStatistics(), 0);
        closer.stop();
        QVERIFY(!shown);
        QCOMPARE(MessageBoxAnswers::askedTexts(), QStringList{message(bob)});
        // Anna's two rows are gone although the dialog was not shown, so they cannot turn up under
        // Bob's name.
        QCOMPARE(gesamtstatistikDialog().Lines->rowCount(), 0);
        QCOMPARE(session.lastRun, ownRun());
        MessageBoxAnswers::reset();
        QFile::remove(bob);
        QDir().rmdir(bob);

        // Anna again; her file becomes unreadable while her list is open.
        session.UserFileName = QStringLiteral("anna.dat");
        const QString anna = session.UserFolder + session.UserFileName;
        QStringList asked;
        int afterDetails = -1, afterAll = -1, afterToday = -1;
        openAndRun([&](TGesamtstatistikDialog &d) {
            // The row is selected while the file can still be read, so "Details" has a run to look
            // for when it fails.
            d.selectRow(0);
            makeUnreadable(anna);
            // One answer each for "Details", all runs and today's runs. The click on the print
            // button has none, and the three texts compared below show that it asked nothing.
            MessageBoxAnswers::setNext({2, 2, 2});
            // Laid ready although the single run must not open: a dialog opened by mistake would
            // use the answer up, and pending() below would then be false.
            DialogAnswers::setNext(QStringLiteral("TEinzelstatistikDialog"), 2);
            QTest::mouseClick(d.DetailButton, Qt::LeftButton);
            afterDetails = d.Lines->rowCount();
            QTest::mouseClick(d.GesamtButton, Qt::LeftButton);
            afterAll = d.Lines->rowCount();
            QTest::mouseClick(d.TagButton, Qt::LeftButton);
            afterToday = d.Lines->rowCount();
            QTest::mouseClick(d.druckbutton, Qt::LeftButton); // nothing left to print: no question
            asked = MessageBoxAnswers::askedTexts();
        });
        QVERIFY(DialogAnswers::pending()); // the single run was not shown
        QCOMPARE(afterDetails, 2);         // the list as read, until it is read again
        QCOMPARE(afterAll, 0);
        QCOMPARE(afterToday, 0);
        QCOMPARE(asked, (QStringList{message(anna), message(anna), message(anna)}));
        QCOMPARE(session.lastRun, ownRun());
        QFile::remove(anna);
        QDir().rmdir(anna);
    }

    // Printing writes drucktmp.DBF anew from the list as it stands, and names the run now in
    // lastRun in the heading; a "no" prints nothing.
    void print()
    {
        useFile(QStringLiteral("carla.dat"), blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials)
                                                   + blockText("04.01.2020", "T-232", "Zahl/Anzahl", FourTrials));
        const QString table = programState().env.BasisPfad + QStringLiteral("drucktmp.DBF");
        // An earlier test may have left a table here. It has to go first, or the check after the
        // "no" would find the old one.
        QFile::remove(table);
        QList<PrintTable::Record> first, second;
        QString zeitFirst, zeitDetails, zeitSecond;
        QStringList asked;
        openAndRun([&](TGesamtstatistikDialog &d) {
            // 2 declines the question, so neither a table nor a PDF is made.
            MessageBoxAnswers::setNext({2});
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
            QVERIFY(!QFile::exists(table));

            // 6 agrees to the print, and 2 then closes the notice about the PDF.
            MessageBoxAnswers::setNext({6, 2});
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
            first = PrintTable::read(table);
            // Opening read the file to its end, so the heading names the last run, that of
            // 04.01.2020.
            zeitFirst = gesamtReport().Zeit;

            // Showing the first run makes it the one in lastRun. The list does not change, but the
            // next print has the first run's date in its heading.
            d.selectRow(0);
            DialogAnswers::setNext(QStringLiteral("TEinzelstatistikDialog"), 2);
            QTest::mouseClick(d.DetailButton, Qt::LeftButton);
            MessageBoxAnswers::setNext({6, 2});
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
            zeitDetails = gesamtReport().Zeit;

            QTest::mouseClick(d.TagButton, Qt::LeftButton); // no run today: nothing to print
            // The list is empty now and the click asks nothing, so no answer is laid ready for it.
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
            // Reads all runs again, after which the last run is the current one and the heading
            // changes back.
            QTest::mouseClick(d.GesamtButton, Qt::LeftButton);
            MessageBoxAnswers::setNext({6, 2});
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
            second = PrintTable::read(table);
            zeitSecond = gesamtReport().Zeit;
            asked = MessageBoxAnswers::askedTexts();
            MessageBoxAnswers::reset();
        });
        QCOMPARE(first.size(), 2);
        // The run number is not stored in the table, so field 0 of a record is the date and field
        // 1 the type.
        QCOMPARE(first[0][0], QStringLiteral("03.01.2020"));
        QCOMPARE(first[1][0], QStringLiteral("04.01.2020"));
        QCOMPARE(first[1][1], QStringLiteral("Zahl/Anzahl - Version 3"));
        QCOMPARE(zeitFirst, QStringLiteral("04.01.2020 - 14.07"));
        QCOMPARE(zeitDetails, QStringLiteral("03.01.2020 - 14.07")); // the run last shown
        QCOMPARE(second.size(), 2);
        QCOMPARE(zeitSecond, QStringLiteral("04.01.2020 - 14.07")); // the list was read again
        // The texts are collected over all the clicks: one "no" and three "yes" make four
        // questions, and each "yes" brings one notice.
        QCOMPARE(asked.count(QStringLiteral("Soll die Statistik gedruckt werden?")), 4);
        // No printer here: each print went into a PDF in the data folder, and the notice names it.
        const QStringList notices = asked.filter(QStringLiteral("Es ist kein Drucker eingerichtet."));
        QCOMPARE(notices.size(), 3);
        for (const QString &notice : notices)
            QVERIFY2(QFile::exists(notice.section(u'\n', 1)), qPrintable(notice));
        QVERIFY(QFile::exists(table));
    }

    // A user named with 70 characters and a list of three pages: the name is cut inside its
    // field, so no printed word lies on another, and the notice counts the pages of the PDF.
    void printLongNameOnManyPages()
    {
        const QString name = QStringLiteral("Anna-Lena Schönberger-Maier von Hohenzollern-Sigmaringen und Rheinfeld");
        // Guards the premise of the test: a shorter name might fit its field and would not show
        // that it is cut.
        QCOMPARE(name.size(), 70);
        QByteArray bytes;
        // Two full pages and five records more. With 35 records to a page that is 75 records, so
        // the third page is begun but not filled.
        for (int i = 0; i < 2 * OverallReportLayout::recordsPerPage() + 5; ++i)
            bytes += blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials);
        useFile(name + QStringLiteral(".dat"), bytes);
        QStringList asked;
        openAndRun([&](TGesamtstatistikDialog &d) {
            MessageBoxAnswers::setNext({6, 2});
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
            asked = MessageBoxAnswers::askedTexts();
        });
        // The question and the notice; the path of the PDF is what follows the notice's first line
        // break.
        QCOMPARE(asked.size(), 2);
        const QString pdf = asked[1].section(u'\n', 1);
        QCOMPARE(asked[1], QStringLiteral("Es ist kein Drucker eingerichtet. Die 3 Seiten wurden als PDF-Datei gespeichert:\n")
                               + pdf);
        QCOMPARE(pdfPageCount(pdf), 3);
        const QList<PdfWord> words = pdfWords(pdf);
        // Makes sure the checks below have something to work on. 75 records of eight fields give
        // at least 600 words, well over the 280 asked for here; with hardly any words read the
        // loop would pass without proving anything.
        QVERIFY(words.size() > 8 * OverallReportLayout::recordsPerPage());
        // The name is cut at its end, so its first word must still be in print.
        QVERIFY(std::any_of(words.begin(), words.end(), [](const PdfWord &w) { return w.text == QStringLiteral("Anna-Lena"); }));
        // A4 paper is 210 mm wide, so margins of 15 mm leave the range from 15 to 195 mm.
        for (qsizetype i = 0; i < words.size(); ++i) {
            // Within the page's margins, and over no other word (a tenth of a millimetre of
            // touching allowed).
            QVERIFY2(words[i].mm.left() >= 15.0 - 0.1 && words[i].mm.right() <= 195.0 + 0.1, qPrintable(words[i].text));
            // Starting at i + 1 compares each pair once and no word with itself.
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                // The rectangle is empty when the words lie apart. A pair fails only if the
                // overlap reaches 0.1 mm in both directions: 5 mm wide but 0.05 mm high still
                // passes.
                const QRectF overlap = words[i].mm.intersected(words[j].mm);
                QVERIFY2(overlap.width() < 0.1 || overlap.height() < 0.1,
                         qPrintable(words[i].text + QStringLiteral(" over ") + words[j].text));
            }
        }
    }

    void printOnlyDataError()
    {
        QByteArray broken = blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials);
        // A blank inside the digits spoils the number, again without changing the width of the
        // field.
        broken.replace("       912", "      9 12");
        useFile(QStringLiteral("dora.dat"), broken);
        const QString table = programState().env.BasisPfad + QStringLiteral("drucktmp.DBF");
        openAndRun([&](TGesamtstatistikDialog &d) {
            MessageBoxAnswers::setNext({6, 2});
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
        });
        const QList<PrintTable::Record> records = PrintTable::read(table);
        QCOMPARE(records.size(), 1);
        // A list with nothing but an error line still counts as something to print. The text goes
        // into the last of the eight fields and the others stay empty.
        QCOMPARE(records[0], (PrintTable::Record{"", "", "", "", "", "", "", "Datenfehler"}));
    }

    void printTableCannotBeMade()
    {
        useFile(QStringLiteral("emil.dat"), blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials));
        // Kept to be put back right after the dialog has closed and before the comparison, so that
        // a failure there cannot leave the later tests with the wrong path.
        const QString basis = programState().env.BasisPfad;
        programState().env.BasisPfad = m_dir.path() + QStringLiteral("/no such folder/");
        QStringList asked;
        openAndRun([&](TGesamtstatistikDialog &d) {
            // The second answer closes the error message here, since no PDF notice follows.
            MessageBoxAnswers::setNext({6, 2});
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
            asked = MessageBoxAnswers::askedTexts();
        });
        programState().env.BasisPfad = basis;
        QCOMPARE(asked, (QStringList{"Soll die Statistik gedruckt werden?", "Die Druckdatenbank kann nicht generiert werden!"}));
    }

    // Another account put a FIFO where the print table goes: nothing blocks, the FIFO stays,
    // and the message names it.
    void aFifoInPlaceOfThePrintTable()
    {
        useFile(QStringLiteral("emil.dat"), blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials));
        const QString table = programState().env.BasisPfad + PrintTable::fileName();
        // mkfifo() fails if the name is taken, and earlier prints leave a table there.
        QFile::remove(table);
        // Opening a FIFO for writing normally waits until someone reads from it, so a program that
        // simply opened the table would hang here.
        QVERIFY(::mkfifo(QFile::encodeName(table).constData(), 0666) == 0);
        QStringList asked;
        openAndRun([&](TGesamtstatistikDialog &d) {
            MessageBoxAnswers::setNext({6, 2});
            QTest::mouseClick(d.druckbutton, Qt::LeftButton);
            asked = MessageBoxAnswers::askedTexts();
        });
        QCOMPARE(asked, (QStringList{"Soll die Statistik gedruckt werden?",
                                     "Die Druckdatenbank kann nicht generiert werden!\n"
                                         + FileError{FileError::NotAFile, table, 0}.text()}));
        // The entry is still no regular file, so the FIFO was neither replaced nor removed.
        QCOMPARE(entryState(table).type, EntryState::Other);
        // Removed again because the folder is shared, and a later print needs the place for its
        // table.
        QVERIFY(QFile::remove(table));
    }

    // The dialog's focus timer runs while it is shown; focustimeraus() stops it and every other
    // registered timer that still exists.
    void focusTimers()
    {
        useFile(QStringLiteral("gerd.dat"), blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials));
        QTimer other;
        registerFocusTimer(&other);
        {
            // Registered and destroyed before the dialog opens. Stopping the timers later must
            // pass over it and not reach for an object that is gone.
            QTimer gone;
            registerFocusTimer(&gone);
        }
        other.start(1000); // as the instruction screen's would run
        bool runningWhenShown = false, otherStoppedOnShow = false, stoppedByCall = false;
        openAndRun([&](TGesamtstatistikDialog &d) {
            runningWhenShown = d.FocusTimer->isActive();
            // Showing the dialog stops the timers registered by others, while its own runs.
            otherStoppedOnShow = !other.isActive();
            // Started again because the opening had already stopped it; otherwise the check after
            // focustimeraus() would prove nothing for this timer.
            other.start(1000);
            focustimeraus();
            stoppedByCall = !d.FocusTimer->isActive() && !other.isActive();
        });
        QVERIFY(runningWhenShown);
        QVERIFY(otherStoppedOnShow);
        QVERIFY(stoppedByCall);
        // Closing the dialog does not start its timer again.
        QVERIFY(!gesamtstatistikDialog().FocusTimer->isActive());
    }

    // The order of the texts has to match the list built in texts(): the window title, the six
    // buttons and, joined by "|", the nine column headings.
    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << int(German)
                                << QStringList{"Statistik", "Gesamtstatisik", "Tagesstatistik", "Details", "Graph", "Schließen",
                                               "Drucken", "Nr.|Datum|Übungstyp|Anzahl|Richtig|Mittelw.|St.-Abw.|Falsch|Interf."};
        QTest::newRow("English") << int(English)
                                 << QStringList{"statistics", "Overall statistics", "Today's statistic", "Details", "Chart", "Close",
                                                "Print", "#|date|type|rounds|correct|aver.val.|deviat.|incor.|interf."};
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        // Stands before the opening, so the texts are checked as the dialog shows them when it is
        // opened in that language.
        LanguageScope scope(language);
        useFile(QStringLiteral("fritz.dat"), blockText("03.01.2020", "T-121", "Farbe/Wort", FourTrials));
        QStringList shown;
        QList<int> widths;
        int room = 0;
        openAndRun([&](TGesamtstatistikDialog &d) {
            // Inside the frame and beside a scroll bar (a longer list has one).
            QTreeView *list = d.StatistikListBox;
            room = list->width() - 2 * list->frameWidth()
                   - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
            QStringList headers;
            for (int c = 0; c < 9; ++c) {
                headers << d.Lines->headerData(c, Qt::Horizontal).toString();
                widths << d.StatistikListBox->columnWidth(c);
            }
            shown = QStringList{d.windowTitle(), d.GesamtButton->text(), d.TagButton->text(), d.DetailButton->text(),
                                d.Graphbutton->text(), d.cancelbutton->text(), d.druckbutton->text(), headers.join(u'|')};
        });
        QCOMPARE(shown, texts);
        // The designed widths, but the type column gives up what the list lacks beside its
        // scroll bar, so that the last column is seen whole.
        const int typeWidth = widths.value(2);
        // The type column is compared with itself here, so this checks the other eight, which add
        // up to 409. The next check then fixes the type column at the room less 409, and it must
        // stay below 200.
        QCOMPARE(widths, (QList<int>{43, 61, typeWidth, 50, 47, 58, 54, 46, 50}));
        QVERIFY2(typeWidth < 200 && std::accumulate(widths.begin(), widths.end(), 0) == room,
                 qPrintable(QStringLiteral("type column %1, room %2").arg(typeWidth).arg(room)));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestOverallStatistics)
#include "test_overall_statistics.moc"
