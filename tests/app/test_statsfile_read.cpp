// Reading user statistics files: list mode, block mode, the today filter, markers,
// stray lines and damaged files, on real files in a temporary folder.
#include "support/ProgramFixture.h"
#include "support/test_statsfile_helpers.h"

#include "core/files/UserStatisticsFile.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/files/Language.h"
#include "core/statistics/WordTables.h"

#include <QBuffer>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cstring>

using namespace statsfile_test;

namespace {

// A fixed date, the one in the example block, so that the today filter gives the same result
// whenever the tests run.
const QString Today = QStringLiteral("05.11.2003");

// What a caller that keeps each read's run and count holds; the next read is handed the run.
struct Kept {
    // -1 stands for "no read has stored a count yet", which keeps it apart from the 0 of an empty
    // or unreadable file.
    RunResult lastRun;
    int runCount = -1;
};

// One object for all tests of the program, so each test relies on resetState() having run before
// it.
Kept &kept()
{
    static Kept k;
    return k;
}

// Before every read the caller holds a run of its own; lines outside blocks before the first
// block are named after its key.
void resetState()
{
    kept() = Kept{};
    kept().lastRun.prtkey = QStringLiteral("T-111");
    kept().lastRun.svdate = QStringLiteral("01.01.2000");
    programFixture().reset(German);
}

// Plays the caller: hands the kept run to ReadRunBlocks, stores the returned run and count, and
// passes the status on. Successive calls are therefore linked through kept(). An empty today lets
// the reader use the current date.
RunFileStatus readKept(int blockNumber, bool todayFilter, const QString &path, SummaryLineSink *list,
                       const QString &today = {})
{
    const RunBlocksRead read = ReadRunBlocks(blockNumber, todayFilter, path, list, today, kept().lastRun);
    kept().lastRun = read.lastRun;
    kept().runCount = read.runCount;
    return read.status;
}

// Hands out its bytes at most `step` at a time, as a pipe or a slow share does, so that line
// ends fall across the boundary of two reads; once `failAt` bytes are out (never, with -1), fails
// as a broken disk or share does.
class PieceDevice : public QIODevice {
public:
    // Without a failure the limit is set to one more than the number of bytes, a position that
    // m_pos can't reach. A failAt equal to the size is different: all bytes are handed out and the
    // read after them fails.
    PieceDevice(QByteArray bytes, qint64 step, qint64 failAt = -1)
        : m_bytes(std::move(bytes)), m_step(step), m_failAt(failAt < 0 ? m_bytes.size() + 1 : failAt)
    {
    }
    // A sequential device can't be asked for its size or be rewound, so the reader has to manage
    // by reading forward alone.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Tested before the amount is worked out, so that m_failAt - m_pos below is always
        // positive. With failAt 100 and step 64 the reads give 64 bytes, then 36, then the error.
        if (m_pos >= m_failAt) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        // The smallest limit wins; at the end of the bytes this is 0. The cast gives all four
        // values one type, as std::min needs for a list.
        const qint64 n = std::min({maxSize, m_step, m_failAt - m_pos, qint64(m_bytes.size()) - m_pos});
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    // QIODevice demands this function; the device is opened for reading only.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_failAt;
    qint64 m_pos = 0;
};

} // namespace

// Makes the enum known to QVariant, so that it can be a column of test data.
Q_DECLARE_METATYPE(RunFileStatus)

class TestStatsFileRead : public QObject {
    Q_OBJECT

private:
    // Counts up over all tests of the object, because they share one data folder and a reused name
    // could bring back the content of an earlier test.
    int m_fileNumber = 0;

    static QString dataFile(const QString &name) { return programFixture().dataFolder() + name; }

    QString writeFile(const QByteArray &content)
    {
        const QString path = dataFile(QStringLiteral("user%1.dat").arg(++m_fileNumber));
        writeBytes(path, content);
        return path;
    }

private slots:
    // Qt Test calls init() before every test function and again before each data row, so no row
    // sees the run or count of another.
    void init() { resetState(); }

    void listMode_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("todayFilter");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("runCount");

        // The mean is (500 + 700) / 2 = 600. The deviation divides by n - 1: sqrt((100² + 100²) /
        // 1) = 141.4, listed as 141; dividing by n would give 100.
        const QByteArray yesterday = blockText("04.11.2003", "T-121", "Farbe/Wort", {{1, 1, 500, 2}, {2, 2, 700, 1}});
        // The first two values of a trial are equal in the first one (3, 3) and differ in the
        // second (4, 1). Only the first counts as correct, so the mean is 450 without the 900, and
        // the deviation of a single value is 0.
        const QByteArray today = blockText(Today, "T-242", "Zahl/Anzahl", {{3, 3, 450, 1}, {4, 1, 900, 1}});
        const QString yesterdayLine = QStringLiteral("1;04.11.2003;Farbe/Wort - Version 2;2;2;600;141;0;0");
        const QString todayLine = QStringLiteral("1;05.11.2003;Zahl/Anzahl - Version 4;2;1;450;0;1;1");
        const QString exampleLine = QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1");

        QTest::newRow("the example block") << fixture("example_block.dat") << false
                                           << QStringList{QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")}
                                           << 1;
        QTest::newRow("line ends of LF alone") << fixture("lf_only.dat") << false
                                               << QStringList{QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")}
                                               << 1;
        // Files that went through a wrong transfer: every line end counts once, whatever it is.
        QTest::newRow("line ends of CR CR LF") << QByteArray(fixture("example_block.dat")).replace("\r\n", "\r\r\n")
                                               << false << QStringList{exampleLine} << 1;
        QTest::newRow("line ends of CR alone") << QByteArray(fixture("example_block.dat")).replace("\r\n", "\r")
                                               << false << QStringList{exampleLine} << 1;
        // Four blocks with CR, CR LF, CR CR LF and LF in one file. The expected lines differ from
        // the single-block ones just in their first character, the number of the run within the
        // file.
        QTest::newRow("line ends of every kind, one after another")
            << QByteArray(fixture("example_block.dat")).replace("\r\n", "\r") + yesterday
                   + QByteArray(today).replace("\r\n", "\r\r\n") + fixture("lf_only.dat")
            << false << QStringList{exampleLine, yesterdayLine.mid(1).prepend(u'2'), todayLine.mid(1).prepend(u'3'),
                                    QString(exampleLine).replace(0, 1, u'4')}
            << 4;
        QTest::newRow("empty file") << QByteArray() << false << QStringList{} << 0;
        QTest::newRow("empty file, today only") << QByteArray() << true << QStringList{} << 0;
        // Without trials the figures are 0, so neither mean nor deviation may divide by the number
        // of trials here.
        QTest::newRow("run without trials") << blockText(Today, "T-212", "Zahl/Anzahl", {}) << false
                                            << QStringList{QStringLiteral("1;05.11.2003;Zahl/Anzahl - Version 1;0;0;0;0;0;0")}
                                            << 1;
        QTest::newRow("all runs") << yesterday + today << false
                                  << QStringList{yesterdayLine, QStringLiteral("2;05.11.2003;Zahl/Anzahl - Version 4;2;1;450;0;1;1")}
                                  << 2;
        // Runs are numbered by their place in the file and not in the list. Today's run keeps
        // number 2, which is what block mode needs to find it again.
        QTest::newRow("a block of another day is left out of today's list but counted")
            << yesterday + today << true << QStringList{QStringLiteral("2;05.11.2003;Zahl/Anzahl - Version 4;2;1;450;0;1;1")} << 2;
        QTest::newRow("short prtkey: unknown type, figures as usual")
            << blockText(Today, "T-1", "Farbe/Wort", {{1, 1, 500, 2}}) << false
            << QStringList{QStringLiteral("1;05.11.2003;Unbekannt;1;1;500;0;0;0")} << 1;
        // The count is 3 although one run line is listed, and that line has number 3. Lines that
        // belong to no listed run show "-" for number and date and 0 for the figures.
        QTest::newRow("markers and lines outside blocks") << fixture("markers_and_stray.dat") << false
            << QStringList{QStringLiteral("-;-;Unbekannt;0;0;0;0;0;0"), QStringLiteral("-;-;Datenfehler;0;0;0;0;0;0"),
                           QStringLiteral("-;-;Datenfehler;0;0;0;0;0;0"), QStringLiteral("-;-;Keine Daten vorhanden;0;0;0;0;0;0"),
                           QStringLiteral("3;05.11.2003;Zahl/Anzahl - Version 1;1;1;450;0;0;0"),
                           QStringLiteral("-;-;Unbekannt;0;0;0;0;0;0")}
            << 3;
        QTest::newRow("markers and stray lines are not listed today only") << fixture("markers_and_stray.dat") << true
            << QStringList{QStringLiteral("3;05.11.2003;Zahl/Anzahl - Version 1;1;1;450;0;0;0")} << 3;
        // The error line is the bare word, without number or figures. The error sticks for the
        // rest of the pass: the last run gets the error line too, while the run before the damage
        // and the marker line are unaffected.
        QTest::newRow("broken trial field: this and every later run block is a data error")
            << fixture("broken_field.dat") << false
            << QStringList{yesterdayLine, QStringLiteral("Datenfehler"), QStringLiteral("-;-;Keine Daten vorhanden;0;0;0;0;0;0"),
                           QStringLiteral("Datenfehler")}
            << 4;
        // The filter still works after the damage: yesterday's run and the marker line drop out,
        // and the two error lines remain.
        QTest::newRow("broken trial field, today only") << fixture("broken_field.dat") << true
            << QStringList{QStringLiteral("Datenfehler"), QStringLiteral("Datenfehler")} << 4;
        // A block that the file ends in before its end line is still being written (by another
        // workstation, say): it is left out, and so is any damage in its unfinished lines.
        QTest::newRow("last block without end line is left out")
            << fixture("missing_eodata.dat") << false << QStringList{yesterdayLine} << 1;
        QTest::newRow("file ends inside a header")
            << blockText(Today, "T-121", "Farbe/Wort", {}) + QByteArray("$ prname            T a v o k\r\n$ svdate           05.11.2003")
            << false << QStringList{QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;0;0;0;0;0;0")} << 1;
        QTest::newRow("a block cut off inside a trial line is no data error")
            << yesterday + today.first(today.size() - 30) << false << QStringList{yesterdayLine} << 1;
        // Everything from the end line on is cut off and a trial line with "x" in its first field
        // is added. As the block never ends, it is neither counted nor reported as an error.
        QTest::newRow("a block cut off before its end line, broken field and all")
            << yesterday + today.left(today.indexOf("$ eodata")) + QByteArray("         x         1       500         2\r\n")
            << false << QStringList{yesterdayLine} << 1;
        // chopped(2) removes the final CR LF, so the last line of the file is complete only
        // because the file ends there.
        QTest::newRow("the end line without its line end ends the block")
            << yesterday + today.chopped(2) << false
            << QStringList{yesterdayLine, QStringLiteral("2;05.11.2003;Zahl/Anzahl - Version 4;2;1;450;0;1;1")} << 2;
        // Too many trials set the same lasting error as a broken field, so the sound block after
        // it becomes an error line as well.
        QTest::newRow("more than 200 trial lines are a data error")
            << fixture("over_200_trials.dat") + today << false << QStringList{QStringLiteral("Datenfehler"), QStringLiteral("Datenfehler")} << 2;
        // Once a header has begun, its lines are taken by position. The fourth line supplies
        // prtkey, here "T-131", so the text names version 3 and no second run starts.
        QTest::newRow("a line holding $ prname inside a header is read as that header value")
            << QByteArray("$ prname            T a v o k\r\n$ svdate           05.11.2003\r\n$ svtime                14.07\r\n"
                          "$ prname                T-131\r\n$ info 1           Farbe/Wort\r\n$ info 2\r\n$ info 3\r\n$ info 4\r\n"
                          "$ info 5\r\n$ eodata \r\n")
            << false << QStringList{QStringLiteral("1;05.11.2003;Farbe/Wort - Version 3;0;0;0;0;0;0")} << 1;
        // Of a line far longer than any of a statistics file only its start and end are kept,
        // but it counts for the keys it holds, wherever they stand in it.
        const QByteArray longLine((1 << 20) + 3, 'x');
        const QString todaySecond = QStringLiteral("2;05.11.2003;Zahl/Anzahl - Version 4;2;1;450;0;1;1");
        // The long line counts as a single stray line: one line in the list, no run, and the next
        // block still has number 2.
        QTest::newRow("a line of 1 MiB outside any run")
            << yesterday + longLine + "\r\n" + today << false
            << QStringList{yesterdayLine, QStringLiteral("-;-;Unbekannt;0;0;0;0;0;0"), todaySecond} << 2;
        // today.mid() drops the block's own first line, so the long line with the key in its
        // middle is the only one that can open the second run.
        QTest::newRow("the start key deep inside a line of 1 MiB")
            << yesterday + longLine + "$ prname" + longLine + "\r\n" + today.mid(today.indexOf('\n') + 1) << false
            << QStringList{yesterdayLine, todaySecond} << 2;
        QTest::newRow("the end key deep inside a line of 1 MiB")
            << yesterday + today.left(today.indexOf("$ eodata")) + longLine + "$ eodata" + longLine + "\r\n" << false
            << QStringList{yesterdayLine, todaySecond} << 2;
        // With 65533 bytes before it, the key covers the offsets 65533 to 65540 and so lies across
        // the 64 KiB mark. A search limited to the pieces on either side of that mark would miss
        // it.
        QTest::newRow("a key across the part of a long line that is not kept")
            << yesterday + today.left(today.indexOf("$ eodata")) + QByteArray((1 << 16) - 3, 'x') + "$ eodata"
                   + longLine + "\r\n"
            << false << QStringList{yesterdayLine, todaySecond} << 2;
    }

    void listMode()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, todayFilter);
        QFETCH(QStringList, lines);
        QFETCH(int, runCount);

        StringListSink list;
        // A line that is already in the sink shows whether list mode clears it before adding its
        // own.
        list.lines = {QStringLiteral("left over from before")};
        readKept(0, todayFilter, writeFile(content), &list, Today);
        QCOMPARE(list.lines, lines);
        QCOMPARE(kept().runCount, runCount);
    }

    void blockMode_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("blockNumber");
        QTest::addColumn<int>("runCount");
        QTest::addColumn<QString>("svdate");
        QTest::addColumn<QString>("prtkey");
        QTest::addColumn<QList<Trial>>("trials");

        // Three blocks that differ in date, key and trials, so that each check can tell which one
        // was loaded.
        const QByteArray three = blockText("03.11.2003", "T-111", "Farbe/Wort", {{1, 1, 400, 2}})
                                 + blockText("04.11.2003", "T-122", "Farbe/Wort", {{2, 2, 500, 1}, {3, 0, 3000, 4}})
                                 + blockText("05.11.2003", "T-231", "Zahl/Anzahl", {{4, 4, 600, 3}});

        QTest::newRow("first block") << three << 1 << 1 << QStringLiteral("03.11.2003") << QStringLiteral("T-111")
                                     << QList<Trial>{{1, 1, 400, 2}};
        // runCount is 2 and not 3: reading stops at the wanted block, so in block mode the count
        // is not the number of runs in the file.
        QTest::newRow("middle block") << three << 2 << 2 << QStringLiteral("04.11.2003") << QStringLiteral("T-122")
                                      << QList<Trial>{{2, 2, 500, 1}, {3, 0, 3000, 4}};
        QTest::newRow("block number past the end leaves the last block") << three << 9 << 3 << QStringLiteral("05.11.2003")
                                                                         << QStringLiteral("T-231") << QList<Trial>{{4, 4, 600, 3}};
        // The second block has no end line and doesn't count, so asking for it is like asking for
        // a number past the end: the first block stays loaded and the count is 1.
        QTest::newRow("an unfinished last block is past the end") << fixture("missing_eodata.dat") << 2 << 1
                                                                  << QStringLiteral("04.11.2003") << QStringLiteral("T-121")
                                                                  << QList<Trial>{{1, 1, 500, 2}, {2, 2, 700, 1}};
        // Block mode still loads the damaged run: the unreadable field becomes 0, and the other
        // three values of that trial are kept.
        QTest::newRow("broken field reads as 0") << fixture("broken_field.dat") << 2 << 2 << Today << QStringLiteral("T-232")
                                                 << QList<Trial>{{1, 1, 500, 2}, {2, 0, 600, 1}};
    }

    void blockMode()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, blockNumber);
        QFETCH(int, runCount);
        QFETCH(QString, svdate);
        QFETCH(QString, prtkey);
        QFETCH(QList<Trial>, trials);

        StringListSink list;
        // In contrast to list mode, block mode must leave this line in place and add nothing.
        list.lines = {QStringLiteral("kept")};
        readKept(blockNumber, false, writeFile(content), &list, Today);
        const RunResult &run = kept().lastRun;
        QCOMPARE(list.lines, QStringList{QStringLiteral("kept")});
        QCOMPARE(kept().runCount, runCount);
        QCOMPARE(run.svdate, svdate);
        QCOMPARE(run.prtkey, prtkey);
        QCOMPARE(trialsOf(run), trials);

        // The loaded run is evaluated, and nothing of an earlier block remains in it.
        RunResult expected = runWith(trials);
        QCOMPARE(run.statistics, expected.statistics);
        QCOMPARE(run.trials, expected.trials);
    }

    void moreThan200TrialLinesKeepTheFirst200()
    {
        // Block mode works without a list, so the sink may be null here. The reaction times rise
        // by one from 301, hence the 200th trial has 301 + 199 = 500.
        readKept(1, false, writeFile(fixture("over_200_trials.dat")), nullptr, Today);
        const RunResult &run = kept().lastRun;
        QCOMPARE(run.trialCount, MaxTrials);
        QCOMPARE(run.trials[0].reactionTimeMs, 301);
        QCOMPARE(run.trials[MaxTrials - 1].reactionTimeMs, 500);
    }

    // Values are taken from the 10th character on, trimmed and cut to 20, whatever the keys;
    // in the trial part only lines of exactly 40 characters without "$" count.
    void headerValuesAndTrialLines()
    {
        readKept(1, false, writeFile(fixture("header_positions.dat")), nullptr, Today);
        const RunResult &run = kept().lastRun;
        QCOMPARE(run.prname, QStringLiteral("T a v o k"));
        QCOMPARE(run.svdate, QStringLiteral("05.11.2003"));
        QCOMPARE(run.svtime, QStringLiteral("14.07"));
        QCOMPARE(run.prtkey, QStringLiteral("T-121"));
        // Exactly 20 characters with a blank at the end: the value is trimmed first and cut
        // afterwards, and not trimmed again.
        QCOMPARE(run.info1, QStringLiteral("Farbe/Wort und noch "));
        QCOMPARE(run.info2, QString());
        // Latin-1 has no euro sign, so decoding the file as Latin-1 would fail here.
        QCOMPARE(run.info3, QStringLiteral("Grün € Rahmen"));
        QCOMPARE(run.info4, QStringLiteral("x"));
        QCOMPARE(run.info5, QString());
        // A trial line is four fields of 10 characters. 2147483647, the largest 32-bit int, and
        // -999999999 each fill a field completely, so no blank separates them.
        QCOMPARE(trialsOf(run), (QList<Trial>{{1, 1, 623, 3}, {2, 2, 700, 1}, {-1, 7, 2147483647, -999999999}}));
    }

    // A file that is missing or cannot be read shows nothing, and above all nothing of the file
    // read before it: the list is empty and runCount 0; lastRun stays what it was.
    void missingOrUnreadableFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<RunFileStatus>("status");
        QTest::newRow("no file of that name") << "missing" << RunFileStatus::Missing;
        QTest::newRow("a folder of that name") << "folder" << RunFileStatus::Unreadable;
        // QFile::exists() follows links and says false for this one, so a check by existence alone
        // would wrongly report the file as missing.
        QTest::newRow("a link to nowhere") << "dangling link" << RunFileStatus::Unreadable;
        QTest::newRow("no read permission") << "no permission" << RunFileStatus::Unreadable;
        QTest::newRow("an I/O error while reading") << "io error" << RunFileStatus::Unreadable;
    }

    void missingOrUnreadableFile()
    {
        QFETCH(QString, kind);
        QFETCH(RunFileStatus, status);
        const QString path = dataFile(QStringLiteral("unreadable%1.dat").arg(++m_fileNumber));
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(dataFile(QStringLiteral("nowhere")), path));
        } else if (kind == "no permission") {
            writeBytes(path, fixture("example_block.dat"));
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            // Permissions don't stop root, so the attempt to open the file decides whether this
            // case can be tried at all.
            QFile probe(path);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission (root); tavok-stats is tried as another user");
        } else if (kind == "io error") {
            // The memory of a process at address 0: the file opens, and every read of it fails.
            QFile mem(QStringLiteral("/proc/self/mem"));
            char byte = 0;
            if (!mem.open(QIODevice::ReadOnly) || mem.read(&byte, 1) != -1)
                QSKIP("no file here whose reading fails");
            QVERIFY(QFile::link(mem.fileName(), path));
        }

        // The list of another user's file, read just before.
        StringListSink list;
        // A successful read of two runs comes first; with an empty list and a fresh state,
        // leftovers of an earlier file could not be noticed.
        readKept(0, false, writeFile(fixture("example_block.dat") + fixture("example_block.dat")), &list, Today);
        QCOMPARE(list.lines.size(), 2);
        // A copy, since the reads below store their results in kept() again.
        const RunResult before = kept().lastRun;

        QCOMPARE(readKept(0, false, path, &list, Today), status);
        QCOMPARE(list.lines, QStringList());
        QCOMPARE(kept().runCount, 0);
        QCOMPARE(kept().lastRun, before);

        // Block mode leaves the list alone and the run as it was.
        list.lines = {QStringLiteral("kept")};
        QCOMPARE(readKept(1, false, path, &list, Today), status);
        QCOMPARE(list.lines, QStringList{QStringLiteral("kept")});
        QCOMPARE(kept().runCount, 0);
        QCOMPARE(kept().lastRun, before);
    }

    // Reading that fails part way gives no list at all rather than the first part of one.
    void readErrorPartWay_data()
    {
        QTest::addColumn<int>("failAt"); // bytes handed out before reading fails
        const QByteArray block = fixture("example_block.dat");
        QTest::newRow("at once") << 0;
        QTest::newRow("after the first block") << int(block.size());
        QTest::newRow("inside the second block") << int(block.size() + 100);
        // All three blocks are handed out and only the read that would find the end of the file
        // fails. That is still an unreadable file in list mode, because the reader can't know that
        // nothing was missing.
        QTest::newRow("at the very end") << int(3 * block.size());
    }

    void readErrorPartWay()
    {
        QFETCH(int, failAt);
        const QByteArray content = fixture("example_block.dat").repeated(3);
        // The step is as long as the content, so failAt alone decides where a read ends.
        PieceDevice device(content, content.size(), failAt);
        // Unbuffered keeps QIODevice from reading ahead into its own buffer, so the reader meets
        // the pieces and the error just as the device gives them.
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        RunResult previous;
        previous.prtkey = QStringLiteral("T-999");
        StringListSink list;
        list.lines = {QStringLiteral("left over from before")};
        const RunBlocksRead read = readRunBlocks(device, RunBlocksQuery::list(false, Today), makeWordTables(), &list, previous);
        QCOMPARE(read.status, RunFileStatus::Unreadable);
        QCOMPARE(list.lines, QStringList());
        QCOMPARE(read.runCount, 0);
        // Even when the first block was read in full, the run handed in comes back and not the one
        // read before the error.
        QCOMPARE(read.lastRun, previous);

        // Block mode stops at its block: only a failure before it counts.
        PieceDevice blockDevice(content, content.size(), failAt);
        QVERIFY(blockDevice.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const RunBlocksRead block = readRunBlocks(blockDevice, RunBlocksQuery::block(3, Today), makeWordTables(), nullptr, previous);
        // Only the row with failAt equal to the size gets through: the third block ends with the
        // last byte, and reading stops before the call that would fail.
        QCOMPARE(block.status, failAt < content.size() ? RunFileStatus::Unreadable : RunFileStatus::Read);
        QCOMPARE(block.lastRun.prtkey, failAt < content.size() ? previous.prtkey : QStringLiteral("T-121"));
    }

    // However the bytes arrive, one by one or in pieces, every kind of line end is taken as
    // one: the list is the same as that of the file with CR LF line ends.
    void lineEndsAcrossReads_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<int>("step");
        // Four line ends times five sizes give 20 rows. With pieces of one byte every CR LF is
        // split between two reads.
        for (const char *lineEnd : {"\r\n", "\n", "\r", "\r\r\n"}) {
            for (int step : {1, 2, 3, 7, 64}) {
                const QString name = QString::fromLatin1(lineEnd).replace(u'\r', QStringLiteral("CR ")).replace(u'\n', QStringLiteral("LF "));
                QTest::newRow(qPrintable(QStringLiteral("%1in pieces of %2").arg(name).arg(step))) << QByteArray(lineEnd) << step;
            }
        }
    }

    void lineEndsAcrossReads()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(int, step);
        const QByteArray original = fixture("example_block.dat") + fixture("markers_and_stray.dat")
                                    + blockText(Today, "T-242", "Zahl/Anzahl", {{3, 3, 450, 1}, {4, 1, 900, 1}});
        // The reference list comes from the unchanged bytes in a buffer, read by the same
        // function.
        QBuffer whole;
        whole.setData(original);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        StringListSink expected;
        readRunBlocks(whole, RunBlocksQuery::list(false, Today), makeWordTables(), &expected);
        // One line from the example block, six from the markers file and one from the last block.
        // The check also rules out that two empty lists are compared at the end.
        QCOMPARE(expected.lines.size(), 8);

        // The content has CR LF throughout before this, so one replace() is enough to give it the
        // line end of the row.
        PieceDevice pieces(QByteArray(original).replace("\r\n", lineEnd), step);
        QVERIFY(pieces.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        StringListSink list;
        const RunBlocksRead read = readRunBlocks(pieces, RunBlocksQuery::list(false, Today), makeWordTables(), &list);
        QCOMPARE(read.status, RunFileStatus::Read);
        QCOMPARE(list.lines, expected.lines);
    }

    // The flag of a broken field belongs to one pass: reading the file again starts clean.
    void nextPassStartsWithoutTheDataErrorFlag()
    {
        const QString broken = writeFile(fixture("broken_field.dat"));
        const QString good = writeFile(fixture("example_block.dat"));
        StringListSink list;
        readKept(0, false, broken, &list, Today);
        const QStringList first = list.lines;
        // Reading goes on past the damaged second block to the third, so the error is set in a
        // pass that doesn't touch the list.
        readKept(3, false, broken, &list, Today); // block mode over the broken block
        readKept(0, false, good, &list, Today);
        // If the error outlived its pass, this sound file would give "Datenfehler" here.
        QCOMPARE(list.lines, QStringList{QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")});
        readKept(0, false, broken, &list, Today);
        QCOMPARE(list.lines, first);
        // Comparing the two lists alone would also succeed if both passes were wrong from the
        // start; the first line must be the sound run.
        QCOMPARE(list.lines.first(), QStringLiteral("1;04.11.2003;Farbe/Wort - Version 2;2;2;600;141;0;0"));
    }

    // Without a date given, the filter compares with the current date as "dd.mm.yyyy".
    void todayFilterUsesTheCurrentDate()
    {
        const QString now = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        // The block of 1999 is filtered out but counted, so today's run is expected with number 2.
        const QString path = writeFile(blockText("01.01.1999", "T-111", "Farbe/Wort", {}) + blockText(now, "T-111", "Farbe/Wort", {}));
        StringListSink list;
        readKept(0, true, path, &list);
        // The date is taken before and after the read. If midnight fell between them, the reader
        // may have used another day than the test, and the row can't be judged.
        if (QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) != now)
            QSKIP("the date changed while reading");
        QCOMPARE(list.lines, QStringList{QStringLiteral("2;%1;Farbe/Wort - Version 1;0;0;0;0;0;0").arg(now)});
    }

    void plainReader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("blockNumber");
        QTest::addColumn<int>("runCount");
        QTest::addColumn<bool>("dataError");
        QTest::addColumn<QString>("lastKey");

        // No block has number 0, so block mode with 0 runs through the whole file; that is why the
        // damaged file reports 4 runs. An empty lastKey means that the key isn't checked.
        QTest::newRow("sound block") << fixture("example_block.dat") << 0 << 1 << false << QStringLiteral("T-121");
        QTest::newRow("damaged field") << fixture("broken_field.dat") << 0 << 4 << true << QString();
        // Reading stops after block 1, and the error of that block is still reported.
        QTest::newRow("more than 200 trials") << fixture("over_200_trials.dat") << 1 << 1 << true << QString();
        QTest::newRow("no block keeps the previous run") << QByteArray("stray\r\n") << 0 << 0 << false
                                                         << QStringLiteral("T-999");
    }

    // The reader underneath ReadRunBlocks returns what it found and leaves what its caller
    // holds alone.
    void plainReader()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, blockNumber);
        QFETCH(int, runCount);
        QFETCH(bool, dataError);
        QFETCH(QString, lastKey);
        // The key T-999 occurs in no file used here, so finding it in the result proves that the
        // run handed in was returned.
        RunResult previous;
        previous.prtkey = QStringLiteral("T-999");
        const RunResult stateBefore = kept().lastRun;

        StringListSink list;
        const RunBlocksRead read =
            readRunBlocksFile(writeFile(content), RunBlocksQuery{RunBlocksQuery::Mode::Block, blockNumber, false, Today},
                              makeWordTables(), &list, previous);
        QCOMPARE(read.status, RunFileStatus::Read);
        QCOMPARE(read.runCount, runCount);
        QCOMPARE(read.dataError, dataError);
        if (!lastKey.isEmpty())
            QCOMPARE(read.lastRun.prtkey, lastKey);
        QCOMPARE(kept().lastRun, stateBefore);
        // Still the start value from resetState(): this function returns its count and doesn't
        // store it in kept().
        QCOMPARE(kept().runCount, -1);
        QCOMPARE(readRunBlocksFile(dataFile(QStringLiteral("nobody.dat")), RunBlocksQuery::list(false, Today), makeWordTables(),
                                   &list, previous)
                     .status,
                 RunFileStatus::Missing);
    }

    // English texts for the list lines, from the translations built into the program.
    void englishTexts()
    {
        installEnglishTranslators(*QCoreApplication::instance());
        programState().env.Language = English;
        // Called after the translators and the language are in place, so that the word tables are
        // made from the English texts.
        SetWordTables();

        StringListSink list;
        // Numbers run on over the joined files: the first holds 3 runs, so the first run of the
        // second is listed with number 4.
        readKept(0, false, writeFile(fixture("markers_and_stray.dat") + fixture("broken_field.dat")), &list, Today);

        // Cleaned up before the comparison, because a failing QCOMPARE returns at once and the
        // tests after it would then run with English texts.
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
        for (QTranslator *translator : translators) {
            // The translator is taken out of the application before it is deleted.
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        resetState();

        // Type names, markers and error lines are translated, while info1, such as "Farbe/Wort",
        // stays as it stands in the file.
        QCOMPARE(list.lines, (QStringList{QStringLiteral("-;-;Unknown;0;0;0;0;0;0"), QStringLiteral("-;-;File error;0;0;0;0;0;0"),
                                          QStringLiteral("-;-;File error;0;0;0;0;0;0"), QStringLiteral("-;-;No data available;0;0;0;0;0;0"),
                                          QStringLiteral("3;05.11.2003;Zahl/Anzahl - version 1;1;1;450;0;0;0"),
                                          QStringLiteral("-;-;Unknown;0;0;0;0;0;0"),
                                          QStringLiteral("4;04.11.2003;Farbe/Wort - version 2;2;2;600;141;0;0"),
                                          QStringLiteral("File error"), QStringLiteral("-;-;No data available;0;0;0;0;0;0"),
                                          QStringLiteral("File error")}));
    }
};

// Runs with a QCoreApplication and thus without a display; the moc code is included last because
// it needs the full class.
QTEST_GUILESS_MAIN(TestStatsFileRead)
#include "test_statsfile_read.moc"
