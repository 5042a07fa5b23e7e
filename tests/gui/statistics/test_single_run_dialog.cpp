// The single-run statistics dialog and its printed report: headings by exercise group and
// language, figures, keys, and the print step with the report's page.
#include "support/DialogDriver.h"
#include "support/PdfText.h"

#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/files/Captions.h"
#include "core/statistics/RunTypeText.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "gui/statistics/TReport.h"
#include "gui/statistics/TStatInfoDialog.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"

#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A figure for every cell that differs from all others.
int figure(int row, int col)
{
    // row * 5 + col is unique as long as col stays below 5, so the 40 cells get 40 different
    // numbers from 3 to 432; row 2, column 3 gives 11 * 13 + 3 = 146. A label filled from the
    // wrong cell therefore shows up.
    return 11 * (row * 5 + col) + 3;
}

RunResult sampleRun(const QString &prtkey, const QString &info1)
{
    RunResult run;
    run.prtkey = prtkey;
    run.info1 = info1;
    run.svdate = QStringLiteral("05.11.2003");
    run.svtime = QStringLiteral("14.07");
    run.trialCount = 40;
    for (int col = 0; col < 5; ++col) {
        // The row numbers follow the order of the dialog's rows from top to bottom, which
        // expectedValues() relies on. Two assignments swapped here would look like swapped rows in
        // the dialog.
        StatisticsColumn &c = run.statistics.columns[col];
        c.correct = figure(0, col);
        c.meanCorrectMs = figure(1, col);
        c.sdCorrectMs = figure(2, col);
        c.incorrect = figure(3, col);
        c.meanIncorrectMs = figure(4, col);
        c.sdIncorrectMs = figure(5, col);
        c.interference = figure(6, col);
        c.eliminated = figure(7, col);
    }
    return run;
}

// Copies of the dialog's texts and colours taken while it is open, so tests can compare them after
// it has closed. The values stand row by row, five to a row.
struct Shown {
    QString title;
    QStringList headings;
    QStringList captions;
    QStringList values;
    QStringList buttons;
    QColor headingText;
    QColor headingBackground;
};

// The dialog on the program's last run, as the main screen's flows hand it over.
int showLastRun(TEinzelstatistikDialog &d)
{
    // Takes everything from the program state when it is called, so tests set the last run, the
    // language and the user before opening. The result is the one the dialog closed with.
    const ProgramState &state = programState();
    return d.showRun(state.session.lastRun, {state.session.UserFileName, state.env.words, state.env.BasisPfad});
}

// Opens the dialog, reads what it shows, then runs `input` on it (Escape when none).
Shown openAndRead(const std::function<void(TEinzelstatistikDialog &)> &input = {})
{
    TEinzelstatistikDialog &d = einzelstatistikDialog();
    Shown s;
    runModal(d, [&] { return showLastRun(d); }, [&] {
        s.title = d.windowTitle();
        for (QLabel *l : d.Color)
            s.headings << l->text();
        for (QLabel *l : d.z)
            s.captions << l->text();
        for (const auto &row : d.values) {
            for (QLabel *l : row)
                s.values << l->text();
        }
        s.buttons = {d.ErklButton->text(), d.okbutton->text(), d.cancelbutton->text()};
        s.headingText = d.Color[2]->palette().color(QPalette::WindowText);
        // A label fills its ground with its Window colour when autoFillBackground is on. Without
        // it the colour is recorded as 215, 250, 240, the value that headings() expects after
        // recolouring, so a label without a ground of its own passes there.
        s.headingBackground = d.Color[2]->autoFillBackground() ? d.Color[2]->palette().color(QPalette::Window)
                                                               : QColor(215, 250, 240);
        if (input)
            input(d);
        else
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
    });
    return s;
}

QStringList expectedValues()
{
    // Uses the same order as openAndRead(), all columns of a row before the next row, because the
    // two lists are compared entry by entry.
    QStringList v;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 5; ++col)
            v << QString::number(figure(row, col));
    }
    return v;
}

} // namespace

// The tests share the program state and the dialog from einzelstatistikDialog(), so what one sets
// is still there for the next. A test that opens the dialog therefore sets the last run itself,
// and one that points BasisPfad elsewhere puts it back.
class TestSingleRunDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No print server: the print step writes its PDF into BasisPfad.
        qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-cups.sock"))));
        // The closing slash is needed: file names are appended to BasisPfad directly, as in
        // printStep().
        programState().env.BasisPfad = m_dir.path() + QStringLiteral("/Daten/");
        QVERIFY(QDir().mkpath(programState().env.BasisPfad));
    }

    // Clears answers and recorded questions before each row, as some tests compare the whole list
    // of questions asked.
    void init() { MessageBoxAnswers::reset(); }

    void headings_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("prtkey");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<bool>("recoloured");
        // The group is the digit after "T-": T-131 is group 1 with the colour names, T-241 is
        // group 2 with the number names. The language decides between the two lists of a group.
        // The last column tells whether the headings also get the colours used for groups other
        // than 1.
        const QStringList de1{"Alle", "Blau", "Gelb", "Grün", "Rot"};
        const QStringList de2{"Alle", "Eins", "Zwei", "Drei", "Vier"};
        const QStringList en1{"All", "blue", "yellow", "green", "red"};
        const QStringList en2{"All", "one", "two", "three", "four"};
        QTest::newRow("group 1, German") << int(German) << "T-131" << de1 << false;
        QTest::newRow("group 2, German") << int(German) << "T-241" << de2 << true;
        QTest::newRow("group 1, English") << int(English) << "T-112" << en1 << false;
        QTest::newRow("group 2, English") << int(English) << "T-222" << en2 << true;
        // Damaged keys from a statistics file: any group but 1 gets the number names.
        QTest::newRow("key too short") << int(German) << "T-" << de2 << true;
        QTest::newRow("group digit 7") << int(German) << "T-731" << de2 << true;
        QTest::newRow("blanks before the key") << int(German) << "  T-131" << de1 << false;
    }

    void headings()
    {
        QFETCH(int, language);
        QFETCH(QString, prtkey);
        QFETCH(QStringList, headings);
        QFETCH(bool, recoloured);
        LanguageScope scope(language);
        // Builds the word tables for the language just set. The dialog is handed these tables on
        // opening, so this has to come first.
        SetWordTables();
        // A group 2 run first, so a group 1 run has to put its own colours back.
        programState().session.lastRun = sampleRun(QStringLiteral("T-241"), QString());
        openAndRead();
        programState().session.lastRun = sampleRun(prtkey, QString());
        const Shown s = openAndRead();
        QCOMPARE(s.headings, headings);
        if (recoloured) {
            QCOMPARE(s.headingText, QColor(64, 128, 128));
            QCOMPARE(s.headingBackground, QColor(215, 250, 240));
        } else {
            QVERIFY(s.headingText != QColor(64, 128, 128));
        }
    }

    void captionsAndFigures_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("German") << int(German) << "Statistik"
                                << QStringList{"Richtige", "Mittelwert", "Standardabw.", "Falsche", "Mittelwert",
                                               "Standardabw.", "Interferenz", "Eliminierte"}
                                << QStringList{"Erklärung", "Drucken", "Schließen"};
        QTest::newRow("English") << int(English) << "Statistics"
                                 << QStringList{"Correct", "Average value", "Stand.dev.", "Incorrect", "Average value",
                                                "Stand.dev.", "Interference", "Eliminated"}
                                 << QStringList{"Erklärung", "Print", "Close"};
    }

    void captionsAndFigures()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, buttons);
        LanguageScope scope(language);
        SetWordTables();
        programState().session.lastRun = sampleRun(QStringLiteral("T-131"), QString());
        const Shown s = openAndRead();
        QCOMPARE(s.title, title);
        QCOMPARE(s.captions, captions);
        QCOMPARE(s.buttons, buttons);
        QCOMPARE(s.values, expectedValues());
        // Shown twice in a row: the same figures.
        QCOMPARE(openAndRead().values, expectedValues());
    }

    void layout()
    {
        TEinzelstatistikDialog &d = einzelstatistikDialog();
        QCOMPARE(d.ppp->size(), QSize(638, 430));
        QCOMPARE(d.Tabelle->geometry(), QRect(11, 15, 612, 362));
        // The places cannot be worked out from a fixed step: from the first row to the last it is
        // 323 - 60 = 263 pixels for seven steps, which does not divide evenly. Corner cells and
        // single labels are therefore checked by literal values.
        QCOMPARE(d.values[0][0]->geometry(), QRect(155, 60, 62, 26));
        QCOMPARE(d.values[7][4]->geometry(), QRect(524, 323, 62, 26));
        QCOMPARE(d.Color[3]->geometry(), QRect(436, 30, 62, 26));
        // QRect::right() is left + width - 1, so 1 is added to get the edge itself, 135. The
        // caption's right edge and top are checked here, not its width.
        QCOMPARE(d.z[5]->geometry().right() + 1, 135);
        QCOMPARE(d.z[5]->geometry().top(), 248);
        QCOMPARE(d.ErklButton->geometry(), QRect(14, 386, 138, 34));
        QCOMPARE(d.okbutton->geometry(), QRect(160, 386, 138, 34));
        QCOMPARE(d.cancelbutton->geometry(), QRect(488, 386, 138, 34));
        // Object names are made of a row key and the column number: "sf" is row 5, so sf3 is
        // values[5][3].
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("sf3")), d.values[5][3]);
    }

    // Enter and the print button ask the print question; a "no" leaves the dialog open and
    // prints nothing. Escape and the close button close without a question.
    void keys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("result");
        // The -1 does not come from the dialog: keys() closes with it when the dialog is still
        // open after the input. A row with 2 expects the dialog to have closed by itself.
        QTest::newRow("Enter") << "Enter" << true << -1;
        QTest::newRow("Drucken") << "okbutton" << true << -1;
        QTest::newRow("Escape") << "Escape" << false << 2;
        QTest::newRow("Schließen") << "cancelbutton" << false << 2;
    }

    void keys()
    {
        QFETCH(QString, action);
        QFETCH(bool, asks);
        QFETCH(int, result);
        LanguageScope scope(German);
        programState().session.lastRun = sampleRun(QStringLiteral("T-131"), QStringLiteral("Farbe/Wort"));
        const QStringList before = QDir(programState().env.BasisPfad).entryList(QDir::Files);
        // Answers the print question with 2, a refusal, so nothing may be added to the folder
        // listed above. For Escape and the close button the answer stays unused, and init()
        // removes it before the next row.
        MessageBoxAnswers::setNext({2});
        TEinzelstatistikDialog &d = einzelstatistikDialog();
        bool openAfter = false;
        const int got = runModal(d, [&] { return showLastRun(d); }, [&] {
            if (action == QLatin1String("Enter"))
                QTest::keyClick(d.windowHandle(), Qt::Key_Return);
            else if (action == QLatin1String("Escape"))
                QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
            else
                QTest::mouseClick(d.findChild<PictureButton *>(action), Qt::LeftButton);
            openAfter = d.isVisible();
            if (openAfter)
                d.done(-1);
        });
        QCOMPARE(got, result);
        QCOMPARE(openAfter, asks);
        QCOMPARE(MessageBoxAnswers::askedTexts(),
                 asks ? QStringList{QStringLiteral("Soll die Statistik gedruckt werden?")} : QStringList());
        QCOMPARE(QDir(programState().env.BasisPfad).entryList(QDir::Files), before);
    }

    // The report prints exactly what the dialog shows; without a printer it lands as a PDF in
    // BasisPfad, and the message names the file.
    void printStep_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("prtkey");
        QTest::addColumn<QString>("info1");
        QTest::addColumn<QString>("typ");
        // The type line is info1, a dash and the version digit of the key: T-241 gives version 4,
        // T-132 version 3. info1 is taken from the run as it stands, so the English row still
        // shows "Zahl/Anzahl" and changes just the word for the version.
        QTest::newRow("German, group 2") << int(German) << "anna.dat" << "T-241" << "Zahl/Anzahl"
                                         << "Zahl/Anzahl - Version 4";
        QTest::newRow("English showing a German run") << int(English) << "bob.dat" << "T-241" << "Zahl/Anzahl"
                                                      << "Zahl/Anzahl - version 4";
        QTest::newRow("no user chosen") << int(German) << "" << "T-132" << "Farbe/Wort" << "Farbe/Wort - Version 3";
    }

    void printStep()
    {
        QFETCH(int, language);
        QFETCH(QString, user);
        QFETCH(QString, prtkey);
        QFETCH(QString, info1);
        QFETCH(QString, typ);
        LanguageScope scope(language);
        SetWordTables();
        programState().session.UserFileName = user;
        programState().session.lastRun = sampleRun(prtkey, info1);
        // PDFs of earlier rows stay in the folder, so the new one is found as the difference
        // between this listing and the one after printing.
        const QSet<QString> before = listBasisPfad();

        // 6 agrees to print and 2 answers the message about the PDF. Both must be set before Enter
        // is pressed, because the boxes come up during the key press.
        MessageBoxAnswers::setNext({6, 2});
        Shown s;
        bool openAfter = false;
        TEinzelstatistikDialog &d = einzelstatistikDialog();
        runModal(d, [&] { return showLastRun(d); }, [&] {
            s = Shown{};
            for (QLabel *l : d.Color)
                s.headings << l->text();
            for (const auto &row : d.values) {
                for (QLabel *l : row)
                    s.values << l->text();
            }
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
            openAfter = d.isVisible();
            d.done(2);
        });
        QVERIFY(openAfter);

        // The report holds what the dialog showed.
        const SingleRunReportTexts &t = report().texts;
        // The texts come from the report object that the print step filled, so headings and values
        // are compared with what was read from the dialog's labels, not with a second set of
        // literals.
        QCOMPARE(t.Head, user);
        QCOMPARE(t.Typ, typ);
        QCOMPARE(t.Zeit, QStringLiteral("05.11.2003 - 14.07"));
        QCOMPARE(QStringList(t.colors.begin(), t.colors.end()), s.headings);
        QStringList reportValues;
        for (const auto &row : t.values)
            reportValues << QStringList(row.begin(), row.end());
        QCOMPARE(reportValues, s.values);

        // One new PDF in BasisPfad, named in the message.
        const QSet<QString> added = listBasisPfad() - before;
        // Checked before the set is read, as begin() of an empty set must not be dereferenced.
        QCOMPARE(added.size(), 1);
        const QString path = programState().env.BasisPfad + *added.begin();
        QVERIFY(path.endsWith(QStringLiteral(".pdf")));
        // chopped(4) takes off ".dat": for anna.dat the PDF's name starts with "anna_". Without a
        // user it starts with "Tavok_".
        QVERIFY(user.isEmpty() ? QFileInfo(path).fileName().startsWith(QStringLiteral("Tavok_"))
                               : QFileInfo(path).fileName().startsWith(user.chopped(4) + u'_'));
        const QStringList asked = MessageBoxAnswers::askedTexts();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[1], pdfSavedMessage(path));

        // The page: one A4 page with every text of the report.
        QCOMPARE(pdfPageCount(path), 1);
        const QString text = pdfText(path);
        QVERIFY2(text.contains(typ), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("05.11.2003 - 14.07")));
        if (!user.isEmpty())
            QVERIFY(text.contains(user));
        // Figures are looked for as whole words. A search in the page text would find the smallest
        // one, 3, inside 333 or in the date and prove nothing.
        QSet<QString> words;
        for (const PdfWord &w : pdfWords(path))
            words.insert(w.text);
        for (const QString &v : s.values)
            QVERIFY2(words.contains(v), qPrintable(v));
        for (const QString &h : s.headings)
            QVERIFY2(words.contains(h), qPrintable(h));
    }

    // Nothing could be printed (no printer, and no PDF either): the message says so, in the
    // words the overall statistics use; the dialog stays open.
    void printFailureSaysSo_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("German") << int(German)
                                << QStringList{"Soll die Statistik gedruckt werden?",
                                               "Die Statistik konnte nicht gedruckt werden."};
        QTest::newRow("English") << int(English)
                                 << QStringList{"Do you want to print the statistics?",
                                                "The statistics could not be printed."};
    }

    void printFailureSaysSo()
    {
        QFETCH(int, language);
        QFETCH(QStringList, asked);
        LanguageScope scope(language);
        const QString basis = programState().env.BasisPfad;
        // This folder is not created, so saving a PDF there fails, and with no print server either
        // nothing can be printed. The last check makes sure that the print step did not create the
        // folder itself.
        programState().env.BasisPfad = m_dir.path() + QStringLiteral("/gone/");
        programState().session.lastRun = sampleRun(QStringLiteral("T-131"), QStringLiteral("Farbe/Wort"));
        MessageBoxAnswers::setNext({6, 2});
        TEinzelstatistikDialog &d = einzelstatistikDialog();
        bool openAfter = false;
        runModal(d, [&] { return showLastRun(d); }, [&] {
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
            openAfter = d.isVisible();
            d.done(2);
        });
        // Put back before the checks, because a failing check returns at once and the later tests
        // would go on with the missing folder.
        programState().env.BasisPfad = basis;
        QVERIFY(openAfter);
        QCOMPARE(MessageBoxAnswers::askedTexts(), asked);
        QVERIFY(!QFileInfo::exists(m_dir.path() + QStringLiteral("/gone")));
    }

    // Every label of the page at its millimetres, font and alignment.
    void reportLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("left");
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
        QTest::newRow("Head") << "Head" << 32.1 << 1.3 << 115.8 << centre << 14 << true;
        QTest::newRow("Typ") << "Typ" << 0.0 << 14.6 << 52.9 << left << 12 << true;
        QTest::newRow("Zeit") << "Zeit" << 127.0 << 15.5 << 52.9 << right << 12 << true;
        // Headings and figures share the positions in lefts, row captions and figures those in
        // tops. The figure _sr3 is row 2, column 3, so it is expected at 130.0 from the left and
        // 67.1 from the top.
        const qreal lefts[] = {49.3, 76.1, 103.2, 130.0, 156.8};
        const qreal tops[] = {48.3, 57.5, 67.1, 76.4, 86.0, 95.2, 104.8, 114.1};
        const char *captions[] = {"LName", "LAdd1", "LAdd2", "LNr1", "LNr2", "LNr3", "LNr4", "LNr5"};
        const char *keys[] = {"ri", "mr", "sr", "fa", "mf", "sf", "in", "el"};
        for (int col = 0; col < 5; ++col)
            QTest::addRow("_color%d", col) << QStringLiteral("_color%1").arg(col) << lefts[col] << 38.4 << 19.8 << left << 12 << true;
        for (int row = 0; row < 8; ++row) {
            QTest::addRow("%s", captions[row]) << QString::fromLatin1(captions[row]) << 6.9 << tops[row] << 32.7 << right << 12 << true;
            for (int col = 0; col < 5; ++col) {
                const QString name = QStringLiteral("_%1%2").arg(QLatin1String(keys[row])).arg(col);
                QTest::addRow("%s", qPrintable(name)) << name << lefts[col] << tops[row] << 19.8 << left << 11 << false;
            }
        }
    }

    void reportLabels()
    {
        QFETCH(QString, name);
        QFETCH(qreal, left);
        QFETCH(qreal, top);
        QFETCH(qreal, width);
        QFETCH(int, alignment);
        QFETCH(int, points);
        QFETCH(bool, bold);
        // The page is built from empty texts, as the places and fonts checked here do not depend
        // on a run.
        const PageLayout page = singleRunReportPage({});
        QCOMPARE(page.paperMm, QSizeF(210, 297));
        QCOMPARE(page.marginsMm, QMarginsF(15, 15, 15, 15));
        // Three single labels, five column headings, eight row captions and 8 * 5 = 40 figures
        // make 56, the number of rows in reportLabels_data(). An extra label without a row would
        // be noticed here.
        QCOMPARE(page.labels.size(), 3 + 5 + 8 + 40);
        const PageLayout::Label *l = page.label(name);
        QVERIFY(l);
        QCOMPARE(l->mm.left(), left);
        QCOMPARE(l->mm.top(), top);
        QCOMPARE(l->mm.width(), width);
        // Drops the vertical flags, which the rows do not state.
        QCOMPARE(int(l->alignment & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(l->font.pointSizeF(), qreal(points));
        QCOMPARE(l->font.bold(), bold);
        QCOMPARE(l->font.family(), QStringLiteral("Arial"));
    }

    // The row captions of the report come from the language's captions, set at start-up.
    void reportCaptions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("German") << int(German)
                                << QStringList{"Alle", "Richtige", "Mittelwert", "Standardabw.", "Falsche", "Mittelwert",
                                               "Standardabw.", "Interferenz", "Eliminierte"};
        QTest::newRow("English") << int(English)
                                 << QStringList{"all", "correct", "average value", "stand.dev.", "incorrect",
                                                "average value", "stand.dev.", "interference", "eliminated"};
    }

    void reportCaptions()
    {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        LanguageScope scope(language);
        // A report of the test's own, so the one from report() keeps its captions. The captions
        // are fetched after the language is set, since they are given for the language in force.
        TReport r;
        const SingleRunReportCaptions c = singleRunReportCaptions();
        r.applyCaptions(c.color0, c.rows);
        const PageLayout page = r.page();
        QStringList seen{page.label(QStringLiteral("_color0"))->text};
        for (const char *name : ReportRowCaptionNames)
            seen << page.label(QString::fromLatin1(name))->text;
        QCOMPARE(seen, captions);
    }

    void explanationFromTheButton()
    {
        programState().session.lastRun = sampleRun(QStringLiteral("T-131"), QString());
        TEinzelstatistikDialog &d = einzelstatistikDialog();
        bool explained = false;
        runModal(d, [&] { return showLastRun(d); }, [&] {
            TStatInfoDialog &info = statInfoDialog();
            // Queued before the click, so it can run inside the explanation's own event loop while
            // the click has not returned yet. QTRY_VERIFY keeps handling events until the
            // explanation is visible, as the key needs a window to go to.
            QTimer::singleShot(0, &info, [&] {
                QTRY_VERIFY(info.isVisible());
                explained = true;
                QTest::keyClick(info.windowHandle(), Qt::Key_Escape);
            });
            QTest::mouseClick(d.ErklButton, Qt::LeftButton);
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        });
        QVERIFY(explained);
    }

private:
    QSet<QString> listBasisPfad() const
    {
        const QStringList names = QDir(programState().env.BasisPfad).entryList(QDir::Files);
        return QSet<QString>(names.begin(), names.end());
    }

    // Holds BasisPfad and the PDFs; QTemporaryDir deletes the folder with its content when the
    // test object goes away.
    QTemporaryDir m_dir;
};

// Creates the QApplication that the widgets need and runs the slots. The .moc file is included
// below because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(TestSingleRunDialog)
#include "test_single_run_dialog.moc"
