// The progress chart: which runs get bars, the single pass against loading runs one by one,
// the chart dialog and its print.
#include "support/Controls.h"
#include "support/ProgramFixture.h"
#include "support/test_statsfile_helpers.h"
#include "support/DialogDriver.h"

#include "UserFileGenerator.h"
#include "core/files/ProgressChart.h"
#include "gui/statistics/ProgressChartLoader.h"
#include "gui/statistics/TFilterDialog.h"
#include "core/files/UserStatisticsFile.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "app/UserHistory.h"
#include "core/statistics/WordTables.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"
#include "gui/common/ReportPrinter.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

#include <limits>
#include <random>

using namespace statsfile_test;

namespace {

// The entries of a combo box, in order.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

using Numbers = QList<int>;

// In each entry the first two numbers agree, which makes the trial a correct one, and the third is
// its time in milliseconds. All four times therefore count towards the mean and the deviation.
const QList<Trial> Trials = {{1, 1, 623, 3}, {3, 3, 912, 4}, {2, 2, 700, 1}, {4, 4, 75, 2}};

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Seven runs: 1 T-121, 2 T-132, 3 T-131 of today, 4 a no-data marker, 5 the short key "T-1",
// 6 T-231, 7 T-113 with one correct answer.
QByteArray sevenRuns()
{
    // Run 3, the one block dated today, stands between older ones: a chart of today's runs has to
    // number it 3, not 1. T-231 shares the version digit of T-131 but not the group digit, so a
    // filter that looked at the version alone would pick run 6 too.
    return blockText("03.01.2020", "T-121", "Farbe/Wort", Trials) + blockText("03.01.2020", "T-132", "Farbe/Wort", Trials)
           + blockText(today(), "T-131", "Farbe/Wort", Trials) + blockText("04.01.2020", "/", "", {})
           + blockText("04.01.2020", "T-1", "Farbe/Wort", Trials) + blockText("05.01.2020", "T-231", "Zahl/Anzahl", Trials)
           + blockText("05.01.2020", "T-113", "Farbe/Wort", {{1, 1, 500, 1}, {2, 3, 600, 3}});
}

Numbers numbersOf(const QList<ChartBar> &bars)
{
    Numbers out;
    for (const ChartBar &bar : bars)
        out << bar.runNumber;
    return out;
}

// A generated user file with marker blocks, a short key, stray lines, broken trial fields and
// runs of today mixed in.
QByteArray mixedFile(std::uint32_t seed)
{
    std::mt19937 rng(seed);
    const QByteArray generated = generateUserFile(80, seed);
    QByteArray out;
    qsizetype from = 0;
    int block = 0;
    while (from < generated.size()) {
        // The search starts one character past the current block's own "$ prname"; otherwise it
        // would find that one again and the loop would stand still. The last block has no
        // successor and runs to the end of the bytes.
        qsizetype next = generated.indexOf("$ prname", from + 1);
        if (next < 0)
            next = generated.size();
        QByteArray text = generated.mid(from, next - from);
        from = next;
        // Cases 0 to 3 put something in front of the generated block, 4 and 5 alter the block
        // itself, and the other six leave it alone. It is appended in all cases, so no generated
        // run is lost.
        switch (rng() % 12) {
        case 0: out += blockText("05.11.2003", "/", "", {}); break;
        case 1: out += blockText("05.11.2003", "\\", "", {}); break;
        case 2: out += blockText(today(), "T-2", "Zahl/Anzahl", Trials); break;
        case 3: out += "stray line\r\n"; break;
        // Column 25 of the first line that starts with six blanks is overwritten; the 2 skips the
        // line break that the search text begins with. One character replaces one, so the other
        // columns of the line keep their places.
        case 4: text.replace(text.indexOf("\r\n      ") + 2 + 25, 1, "x"); break; // a broken trial field
        // The value starts 19 characters after the field's "$", and a date such as 05.11.2003 is
        // 10 characters long, as is the text put in its place. What follows does not shift.
        case 5: text.replace(text.indexOf("$ svdate") + 19, 10, today().toLatin1()); break;
        default: break;
        }
        out += text;
        ++block;
    }
    return out;
}

struct Reference {
    QList<ChartBar> bars;
    RunResult lastRun;
    int runCount = 0;
};

// The chart as loading run 1, then run 2, ... up to runLimit, each read from the file's start.
Reference blockByBlock(const QString &path, int runLimit, const ChartSelection &selection)
{
    Reference ref;
    for (int i = 1; i <= runLimit; ++i) {
        // The run found by the previous step goes into the next call; for run 1 it is an empty
        // RunResult. Starting each call from a fresh one would hide anything that depends on the
        // run before.
        const RunBlocksRead read = ReadRunBlocks(i, false, path, nullptr, selection.today, ref.lastRun);
        const RunResult &run = read.lastRun;
        // The bar keeps the run's place in the file, i, even when earlier runs do not match.
        // Column 0 is the one headed "Alle" in the single-run statistics, so the bar covers the
        // whole run and not one colour or number word.
        if (chartMatches(run, selection))
            ref.bars.append({i, run.statistics.columns[0].meanCorrectMs, run.statistics.columns[0].sdCorrectMs});
        ref.lastRun = read.lastRun;
        ref.runCount = read.runCount;
    }
    return ref;
}

// The chart's bar set of that name, as the chart's module made it (nullptr before the chart).
QBarSet *barSet(const TFilterDialog &d, const QString &name)
{
    // The view is looked up by object name because the chart's module creates it at run time; the
    // dialog has no such child before that, or when the module cannot be loaded.
    const auto *view = d.findChild<const QChartView *>(QStringLiteral("Chart1"));
    if (!view)
        return nullptr;
    for (QAbstractSeries *series : view->chart()->series()) {
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets()) {
                if (set->objectName() == name)
                    return set;
            }
        }
    }
    return nullptr;
}

// The file name of the chart's module.
QString moduleName()
{
    return QFileInfo(progressChartModuleFile()).fileName();
}

int blockCount(const QByteArray &bytes)
{
    // With the largest int as the limit the reader goes on to the end of the data, so readRuns is
    // the number of blocks, marker blocks and short keys included. The empty selection does not
    // matter, as the count does not depend on what matches.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readProgressChart(buffer, std::numeric_limits<int>::max(), {}).readRuns;
}

} // namespace

// Qt Test runs the private slots as tests, once per row where a slot of the same name with _data
// exists. Tests of the dialog call useFile first and then open it through showChart; m_history is
// carried over until useFile replaces it.
class TestProgressChart : public QObject {
    Q_OBJECT
private:
    ProgramFixture m_program;

    // Points the session at the file, writes it, and builds m_history anew from both. A test that
    // wants other history settings has to make them after this call, because the old object is
    // replaced as a whole.
    void useFile(const QByteArray &bytes)
    {
        SessionState &session = programState().session;
        session.UserFolder = m_program.dataFolder();
        session.UserFileName = QStringLiteral("anna.dat");
        writeBytes(session.UserFolder + session.UserFileName, bytes);
        m_history = UserHistory(session.UserFolder + session.UserFileName, session.UserFileName, session.lastRun);
        m_history.runCount = blockCount(bytes);
        m_history.todayOnly = false;
    }

    // Opens the chart as the overall statistics' "Graph" does.
    int showChart(TFilterDialog &d)
    {
        // Reads the session and the environment at the moment of the call, so the word tables must
        // already be set for the wanted language.
        const ProgramState &state = programState();
        return d.showChart(m_history, {state.session.UserFileName, state.env.words, state.env.BasisPfad});
    }

    UserHistory m_history;

private slots:
    void initTestCase()
    {
        m_program.reset();
        // Printing goes to a PDF in the data folder, whatever printers the machine has.
        qputenv("CUPS_SERVER", QFile::encodeName(m_program.home() + QStringLiteral("no-cups.sock")));
    }
    // Runs after each test row, so neither unused answers nor recorded questions reach the next
    // one.
    void cleanup() { MessageBoxAnswers::reset(); }

    void typeFilterText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("filter");
        QTest::newRow("all") << 0 << 0 << "";
        QTest::newRow("group 1") << 1 << 0 << "T-1";
        QTest::newRow("group 1 version 3") << 1 << 3 << "T-13";
        QTest::newRow("group 2 version 4") << 2 << 4 << "T-24";
    }
    void typeFilterText()
    {
        QFETCH(int, type);
        QFETCH(int, version);
        QFETCH(QString, filter);
        QCOMPARE(typeFilter(type, version), filter);
    }

    // The expected numbers follow from the keys in sevenRuns(). Type 1 gives the filter "T-1",
    // which fits T-121, T-132, T-131, T-1 and T-113, thus runs 1, 2, 3, 5 and 7; version 3 makes
    // it "T-13" and leaves runs 2 and 3. The marker "/" of run 4 fits no type's filter.
    void selection_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("todayOnly");
        QTest::addColumn<Numbers>("runs");
        QTest::newRow("all, markers and short keys too") << 0 << 0 << false << Numbers{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("group 1 version 3, either position mode") << 1 << 3 << false << Numbers{2, 3};
        QTest::newRow("group 1, short key contains T-1") << 1 << 0 << false << Numbers{1, 2, 3, 5, 7};
        QTest::newRow("group 2 version 3") << 2 << 3 << false << Numbers{6};
        QTest::newRow("today keeps the file's numbers") << 0 << 0 << true << Numbers{3};
        QTest::newRow("today, nothing of group 2") << 2 << 0 << true << Numbers{};
    }
    void selection()
    {
        QFETCH(int, type);
        QFETCH(int, version);
        QFETCH(bool, todayOnly);
        QFETCH(Numbers, runs);
        QBuffer file;
        file.setData(sevenRuns());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ProgressChart chart = readProgressChart(file, 7, {type, version, todayOnly, today()});
        QCOMPARE(numbersOf(chart.bars), runs);
        // These two checks hold for all rows: the pass also counts and evaluates runs that get no
        // bar. The last run is T-113 even when the bars stop earlier, as with group 2 version 3,
        // which draws run 6 alone.
        QCOMPARE(chart.readRuns, 7);
        QCOMPARE(chart.lastRun.prtkey, QStringLiteral("T-113"));
    }

    void fewerThanTwoCorrectHaveNoDeviation()
    {
        QBuffer file;
        file.setData(sevenRuns());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ProgressChart chart = readProgressChart(file, 7, {});
        // Run 7 has one correct trial of 500 ms and one wrong one of 600 ms. The wrong one is left
        // out of the mean, and a single value has no spread, so the bar is 500 with a deviation of
        // 0.
        QCOMPARE(chart.bars.last(), (ChartBar{7, 500, 0}));
        const RunResult evaluated = runWith(Trials);
        const StatisticsColumn &first = evaluated.statistics.columns[0];
        QCOMPARE(chart.bars.first(), (ChartBar{1, first.meanCorrectMs, first.sdCorrectMs}));
        // Guards the comparison above: were the expected deviation 0 as well, it would not show
        // that a run with several correct trials gets one.
        QVERIFY(first.sdCorrectMs > 0);
    }

    // One pass gives the bars, the last run and the count that loading the runs 1..N one by
    // one gives, for every choice of the dialog.
    void singlePassEqualsBlockByBlock_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("cut"); // runs the chart stops short of the file's end
        QTest::newRow("seed 1, whole file") << 1u << 0;
        QTest::newRow("seed 2, whole file") << 2u << 0;
        QTest::newRow("seed 3, file grew since the list") << 3u << 5;
    }
    void singlePassEqualsBlockByBlock()
    {
        QFETCH(uint, seed);
        QFETCH(int, cut);
        const QByteArray bytes = mixedFile(seed);
        // The random mix has to contain what the test is about. These checks fail if a seed
        // happens to produce no stray line or no marker block, so the comparison below cannot pass
        // on plain runs alone.
        QVERIFY(bytes.contains("stray line"));
        QVERIFY(QRegularExpression(QStringLiteral("\\$ prtkey +/\r\n")).match(QString::fromLatin1(bytes)).hasMatch());
        const QString path = m_program.dataFolder() + QStringLiteral("mixed%1.dat").arg(seed);
        writeBytes(path, bytes);
        const int runLimit = blockCount(bytes) - cut;
        QVERIFY(runLimit > 50);

        int selections = 0;
        for (int type = 0; type <= 2; ++type) {
            for (int version = 0; version <= (type == 0 ? 0 : 4); ++version) {
                for (bool todayOnly : {false, true}) {
                    const ChartSelection selection{type, version, todayOnly, today()};
                    const Reference ref = blockByBlock(path, runLimit, selection);
                    // A new QFile starts at position 0, so no pass begins where the one before
                    // stopped reading.
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::ReadOnly));
                    const ProgressChart chart = readProgressChart(file, runLimit, selection);
                    const QByteArray what = QStringLiteral("type %1 version %2 today %3").arg(type).arg(version).arg(todayOnly).toLatin1();
                    QVERIFY2(chart.bars == ref.bars, what.constData());
                    QVERIFY2(chart.lastRun == ref.lastRun, what.constData());
                    QCOMPARE(chart.readRuns, ref.runCount);
                    ++selections;
                }
            }
        }
        // Type 0 has one round, for all versions, and types 1 and 2 have five each, which makes
        // 11. Each is done with and without todayOnly, hence 22; a smaller count would mean that a
        // loop was cut short.
        QCOMPARE(selections, 22);
    }

    // The first function given to runModal opens the dialog, the second acts on it while it is
    // open. Its findings go into local variables and are compared after closing, because a failing
    // QCOMPARE returns at once and would skip the remaining steps, Escape among them.
    void dialog()
    {
        useFile(sevenRuns());
        TFilterDialog &d = filterDialog();
        QStringList types, versions, labels, runLabels;
        Numbers all, groupOneVersionThree;
        bool chartShown = false;
        QString series;
        runModal(d, [&] { return showChart(d); }, [&] {
            types = itemsOf(control<QComboBox>(&d, "TypCombo"));
            all = numbersOf(d.bars());
            runLabels = d.runLabels();
            QBarSet *Series1 = barSet(d, QStringLiteral("Series1"));
            QBarSet *Series2 = barSet(d, QStringLiteral("Series2"));
            QVERIFY(Series1 && Series2);
            for (int i = 0; i < Series1->count(); ++i)
                labels << QString::number(Series1->at(i) + Series2->at(i));
            series = Series1->label() + u'|' + Series1->color().name() + u'|' + Series2->label() + u'|'
                     + Series2->color().name();
            // Index 1 is group 1. TypComboChange has to run before VersionCombo is read or set,
            // because the versions offered depend on the type. Index 3 then is version 3, since
            // index 0 is "alle".
            control<QComboBox>(&d, "TypCombo")->setCurrentIndex(1);
            d.TypComboChange();
            versions = itemsOf(control<QComboBox>(&d, "VersionCombo"));
            control<QComboBox>(&d, "VersionCombo")->setCurrentIndex(3);
            click(&d, "AnzeigenButton");
            groupOneVersionThree = numbersOf(d.bars());
            chartShown = control<QChartView>(&d, "Chart1")->isVisible();
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        });
        QCOMPARE(types, (QStringList{"alle", "Farbe/Wort", "Zahl/Anzahl"}));
        QCOMPARE(versions, (QStringList{"alle", "Version 1", "Version 2", "Version 3", "Version 4"}));
        QCOMPARE(all, (Numbers{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(runLabels, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        const RunResult evaluated = runWith(Trials);
        const StatisticsColumn &first = evaluated.statistics.columns[0];
        QCOMPARE(labels.first(), QString::number(first.meanCorrectMs + first.sdCorrectMs)); // stacked
        QCOMPARE(series, QStringLiteral("Mittelwert|#8c9ef2|Abweichung|#86f2ca"));
        QCOMPARE(groupOneVersionThree, (Numbers{2, 3}));
        QVERIFY(chartShown);
        QCOMPARE(d.TypeFilter, QStringLiteral("T-13"));
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << int(German)
                                << QStringList{"Graph", "1. Übungstyp:", "2. Grafik:", "Anzeigen", "Mittelwert", "Abweichung",
                                               "Für diese Auswahl liegen keine Daten vor.", "Schließen", "Drucken",
                                               "alle|Farbe/Wort|Zahl/Anzahl", "alle|Version 1|Version 2|Version 3|Version 4"};
        QTest::newRow("English") << int(English)
                                 << QStringList{"Chart", "1. Type of exercise:", "2. Graphics:", "Show", "Average value", "Deviation",
                                                "No data available for this selection.", "Close", "Print",
                                                "all|color/word|digit/number", "all|version 1|version 2|version 3|version 4"};
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        // Declared outside the inner block and compared after it, so that a failing comparison,
        // which leaves the function at once, comes when the language and the word tables are
        // German again for the later tests.
        QStringList shown;
        {
            LanguageScope scope(language);
            SetWordTables();
            useFile(sevenRuns());
            TFilterDialog &d = filterDialog();
            runModal(d, [&] { return showChart(d); }, [&] {
                QStringList types, versions;
                types = itemsOf(control<QComboBox>(&d, "TypCombo"));
                control<QComboBox>(&d, "TypCombo")->setCurrentIndex(1);
                d.TypComboChange();
                versions = itemsOf(control<QComboBox>(&d, "VersionCombo"));
                QBarSet *Series1 = barSet(d, QStringLiteral("Series1"));
                QBarSet *Series2 = barSet(d, QStringLiteral("Series2"));
                QVERIFY(Series1 && Series2);
                shown = QStringList{d.windowTitle(), textOf(&d, "NL1"), textOf(&d, "NL2"), textOf(&d, "AnzeigenButton"),
                                    Series1->label(), Series2->label(), textOf(&d, "FehlerLabel"),
                                    textOf(&d, "cancelbutton"), textOf(&d, "druckbutton"),
                                    types.join(u'|'), versions.join(u'|')};
                d.done(1);
            });
        }
        SetWordTables(); // German again
        QCOMPARE(shown, texts);
    }

    void noData()
    {
        useFile(blockText("03.01.2020", "T-121", "Farbe/Wort", Trials));
        // Has to follow useFile, which sets it to false. The file's one run is of 03.01.2020, so a
        // chart of today's runs has nothing to draw.
        m_history.todayOnly = true;
        TFilterDialog &d = filterDialog();
        bool chartShown = true, labelShown = false;
        QString text;
        runModal(d, [&] { return showChart(d); }, [&] {
            chartShown = control<QChartView>(&d, "Chart1")->isVisible();
            labelShown = control<QLabel>(&d, "FehlerLabel")->isVisible();
            text = control<QLabel>(&d, "FehlerLabel")->text();
            d.done(1);
        });
        QVERIFY(!chartShown);
        QVERIFY(labelShown);
        QCOMPARE(text, QStringLiteral("Für diese Auswahl liegen keine Daten vor."));
    }

    // The chart comes from its module beside the program, made when the dialog first shows.
    // Where that file is missing or is not the module, the dialog says so in the chart's place,
    // in the program's language, offers nothing to print, logs why, and still chooses and closes.
    void moduleMissing_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("module");
        const QString notALibrary = QDir(m_program.home()).filePath(QStringLiteral("not-a-library.so"));
        // The literal is split because E is a hexadecimal digit and would be read as part of the
        // escape before it. The file begins like an ELF file, so a look at the first four bytes
        // alone would take it for a library.
        writeBytes(notALibrary, QByteArray("\x7f" "ELF but nothing more"));
        QTest::newRow("no such file") << int(German) << QDir(m_program.home()).filePath(QStringLiteral("gone/") + moduleName());
        QTest::newRow("not a library") << int(English) << notALibrary;
        QTest::newRow("a library without the chart")
            << int(German) << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
        // A copy of the module cut short (a broken copy, a full disk): mapped as it was, the first
        // touch of its missing part ended the program.
        for (const qint64 kept : {qint64(4096), qint64(20000)}) {
            const QString cut = QDir(m_program.home()).filePath(QStringLiteral("cut-%1/").arg(kept) + moduleName());
            QDir().mkpath(QFileInfo(cut).path());
            QFile::copy(progressChartModuleFile(), cut);
            QFile::resize(cut, kept);
            QTest::addRow("cut to %lld bytes", kept) << int(German) << cut;
        }
        // Opening a FIFO, to check it or to load it, would wait for a writer for ever.
        const QString fifo = QDir(m_program.home()).filePath(QStringLiteral("fifo/") + moduleName());
        QDir().mkpath(QFileInfo(fifo).path());
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QTest::newRow("a FIFO") << int(German) << fifo;
        // Run from the program's folder, where the module lies: a name that is not a full path
        // is still refused (it would be looked for in the current folder).
        QTest::newRow("a name in the current folder") << int(English) << QStringLiteral("./") + moduleName();
    }
    void moduleMissing()
    {
        QFETCH(int, language);
        QFETCH(QString, module);
        QVERIFY(QFile::exists(progressChartModuleFile()));
        LanguageScope scope(language);
        useFile(sevenRuns());
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
        // A dialog of this test's own, so the broken module path is not left in the one from
        // filterDialog() that other tests use. The path is set before the first showing, which is
        // when the chart is made.
        TFilterDialog d;
        d.setChartModule(module);
        QVERIFY(!d.findChild<QWidget *>(QStringLiteral("Chart1"))); // nothing of the chart before it is shown
        // Has to be registered before the dialog is shown. It keeps the warning out of the test's
        // output and also demands it: Qt Test fails the test if no message fits the pattern.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^progress chart not available: .+")));
        QString shown;
        bool labelShown = false, printable = true;
        Numbers groupTwo;
        const int result = runModal(d, [&] { return showChart(d); }, [&] {
            shown = textOf(&d, "FehlerLabel");
            labelShown = control<QLabel>(&d, "FehlerLabel")->isVisible();
            printable = control<QWidget>(&d, "druckbutton")->isEnabled();
            // Choosing still has to work without a chart. Index 2 is group 2, whose one run in
            // sevenRuns() is number 6, so the bars are worked out even though nothing can draw
            // them.
            control<QComboBox>(&d, "TypCombo")->setCurrentIndex(2);
            d.TypComboChange();
            QTest::mouseClick(control<QWidget>(&d, "AnzeigenButton"), Qt::LeftButton);
            groupTwo = numbersOf(d.bars());
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        });
        // Put back before the comparisons on the closed dialog, so a failing one does not leave
        // later tests in the program's folder.
        QDir::setCurrent(before);
        QCOMPARE(shown, language == German ? QStringLiteral("Die Grafik kann nicht angezeigt werden: Eine Programmdatei fehlt "
                                                           "oder ist beschädigt. Bitte installieren Sie Tavok neu.")
                                           : QStringLiteral("The chart cannot be shown: a program file is missing or damaged. "
                                                            "Please reinstall Tavok."));
        QVERIFY(labelShown);
        QVERIFY(!printable);
        QVERIFY(!d.findChild<QWidget *>(QStringLiteral("Chart1")));
        QCOMPARE(groupTwo, (Numbers{6}));
        QCOMPARE(result, 2);
        QCOMPARE(textOf(&d, "FehlerLabel"), shown);
    }

    // The printed chart is a landscape page whose footer names the file's last run, whichever
    // runs were drawn; with no matching run the page says so, as the screen does.
    void print_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("version"); // of group 2: 0 all, 4 none in the file
        QTest::addColumn<QString>("noData"); // expected on the page, or empty when bars are drawn
        QTest::newRow("German") << int(German) << 0 << QString();
        QTest::newRow("English") << int(English) << 0 << QString();
        QTest::newRow("German, no matching run") << int(German) << 4 << "Für diese Auswahl liegen keine Daten vor.";
        QTest::newRow("English, no matching run") << int(English) << 4 << "No data available for this selection.";
    }
    void print()
    {
        QFETCH(int, language);
        QFETCH(int, version);
        QFETCH(QString, noData);
        LanguageScope scope(language);
        useFile(sevenRuns());
        TFilterDialog &d = filterDialog();
        QStringList asked;
        bool chartShown = false;
        QString fehler;
        runModal(d, [&] { return showChart(d); }, [&] {
            control<QComboBox>(&d, "TypCombo")->setCurrentIndex(2);
            d.TypComboChange();
            control<QComboBox>(&d, "VersionCombo")->setCurrentIndex(version);
            click(&d, "AnzeigenButton");
            chartShown = control<QChartView>(&d, "Chart1")->isVisible();
            fehler = control<QLabel>(&d, "FehlerLabel")->text();
            // The click on the print button brings up message boxes, so their answers must be
            // lined up first: 6 lets the printing go on, 2 answers the notice that follows.
            MessageBoxAnswers::setNext({6, 2});
            click(&d, "druckbutton");
            asked = MessageBoxAnswers::askedTexts();
            d.done(1);
        });
        // No printer here: the page went into a PDF in the data folder, and the notice names it.
        const QString pdf = asked.value(1).section(u'\n', 1);
        // The path was cut out of the notice after its first line break; building the message
        // again from it checks the words before the path too. With no second text value(1) gives
        // an empty string, so nothing is read past the list's end.
        QCOMPARE(asked.value(1), pdfSavedMessage(pdf));
        QVERIFY(pdf.startsWith(m_program.dataFolder()));
        QVERIFY(QFile::exists(pdf));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                                                 .match(QString::fromUtf8(info.readAllStandardOutput()));
        QVERIFY(size.hasMatch());
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        // The same footer is expected in all rows, also in those where no run matches: it comes
        // from the last run read, which is run 7 of 05.01.2020.
        QVERIFY(page.contains(QStringLiteral("anna.dat (05.01.2020 - 14.07)")));
        QCOMPARE(chartShown, noData.isEmpty());
        if (!noData.isEmpty())
            QCOMPARE(fehler, noData);
        // Both ways are checked: the sentence is on the page when no run matches and absent when
        // bars are drawn. simplified() turns line breaks into blanks, as pdftotext may split the
        // sentence over lines.
        QVERIFY2(page.simplified().contains(fehler) == !noData.isEmpty(), qPrintable(page));
    }
};

QTEST_MAIN(TestProgressChart)
#include "test_progress_chart.moc"
