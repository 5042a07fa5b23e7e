// Appending runs to user statistics files: the exact bytes, and that a failed append
// leaves the file as it was and the run unsaved.
#include "support/test_statsfile_helpers.h"

#include "core/files/FileIdentity.h"
#include "core/files/UserStatisticsFile.h"
#include "core/session/KeptRuns.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace statsfile_test;

namespace {

// The run of the example block: a German run of 1/2 with random positions, four trials.
RunResult exampleRun()
{
    // Trial 1 is the one that makes up the 623 in the list line expected below. Trial 4 also has
    // two equal values at the front, but its 75 does not enter that figure. info4 is not set, so
    // its header line shows an empty value.
    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    run.svdate = QStringLiteral("05.11.2003");
    run.svtime = QStringLiteral("14.07");
    run.prtkey = QStringLiteral("T-121");
    run.info1 = QStringLiteral("Farbe/Wort");
    run.info2 = QStringLiteral("Version 2");
    run.info3 = QStringLiteral("Variabler Rahmen");
    run.trialCount = 4;
    run.trials[0] = {1, 1, 623, 3};
    run.trials[1] = {3, 4, 912, 4};
    run.trials[2] = {2, 0, 3000, 1};
    run.trials[3] = {4, 4, 75, 2};
    return run;
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // Text that ends in a line end leaves an empty last piece after the split, which is no line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        // qFatal stops the whole test program. QVERIFY cannot be used here, since on failure it
        // returns without a value and this function has to return one.
        if (!line.endsWith('\r'))
            qFatal("line without CR LF");
        line.chop(1);
    }
    return lines;
}

// A file that takes failAfter bytes, then fails like a full disk. It writes straight to the
// disk, so the bytes before the failure really are in the file.
class FailingFile : public QFile {
public:
    FailingFile(const QString &name, qint64 failAfter)
        : QFile(name), m_path(name), m_failAfter(failAfter)
    {
    }

    // -1 means that no write has failed so far. Otherwise it is the file's size at the last
    // failure, before the caller could cut anything away.
    qint64 sizeAtFailure = -1;

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        // The limit counts over all writes together. With failAfter 100 and 80 bytes already
        // written, a call with 30 bytes has room for 20.
        const qint64 room = m_failAfter - m_written;
        if (len <= room) {
            const qint64 n = QFile::writeData(data, len);
            // A real write error gives -1, which must not reduce the count.
            m_written += std::max<qint64>(n, 0);
            return n;
        }
        // What still fits is written, yet the call reports -1. The caller thus cannot learn from
        // the result how many bytes arrived and has to go back to the size it started from.
        if (room > 0)
            m_written += std::max<qint64>(QFile::writeData(data, room), 0);
        sizeAtFailure = QFileInfo(m_path).size(); // opened on the checked file, it keeps no name
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }

private:
    QString m_path;
    qint64 m_failAfter;
    qint64 m_written = 0;
};

// The windows of a save: only its messages are shown, and kept.
class MessageRecorder : public ExerciseFlowScreens {
public:
    QStringList messages;

    void setMainButtonsVisible(bool) override {}
    bool askRunSettings(RunSettings &) override { return false; }
    bool showInstructions(const RunSettings &) override { return false; }
    bool runExercise(const RunSettings &, const QString &, RunResult &) override { return false; }
    void showRunStatistics(const RunResult &) override {}
    bool chooseUser() override { return false; }
    // Answers No, as the other questions answer false, so nothing in a save can wait for input or
    // go further because of a yes.
    MessageAnswer message(const QString &text, const QString &, MessageOptions) override
    {
        messages << text;
        return MessageAnswer::No;
    }
};

// Saves session.lastRun into the file at path as the program saves a run of the user whose
// file that is; true when it was saved. Any message shown goes to messages.
bool saveLastRunInto(const QString &path, QStringList *messages = nullptr)
{
    SessionState &session = programState().session;
    const QFileInfo file(path);
    // The folder is stored with a slash at its end, and the identity is that of whatever stands at
    // the path now. The current user is then set to the same folder and name, so the run belongs
    // to the user who is logged in.
    session.lastRunOwner = {file.absolutePath() + u'/', file.fileName(), fileIdentity(path)};
    session.UserFolder = session.lastRunOwner.folder;
    session.UserFileName = session.lastRunOwner.fileName;
    MessageRecorder screens;
    const bool saved = KeptRuns(session, programState().env.words, screens, nullptr, [] { return false; })
                           .saveLastRun(false);
    if (messages)
        *messages = screens.messages;
    return saved;
}

} // namespace

class TestStatsFileWrite : public QObject {
    Q_OBJECT

private:
    // One folder serves all tests of the class. The running number gives each test its own file
    // name, so blocks written by one test are not found by another.
    QTemporaryDir m_dir;
    int m_fileNumber = 0;

    QString newFile(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("user%1.dat").arg(++m_fileNumber));
        writeBytes(path, content);
        return path;
    }

private slots:
    // Runs before each test function and each data row. The session belongs to the whole program,
    // and tests change lastRun and runUnsaved, so both start from the example run again.
    void init()
    {
        programState().session.lastRun = exampleRun();
        programState().session.runUnsaved = true;
        programState().env.Language = German;
        SetWordTables();
    }

    void exampleBlockByteForByte()
    {
        const QByteArray golden = fixture("example_block.dat");
        // The block is checked twice: as built in memory and as it lands in the file. An empty
        // file gets no line end before the block.
        QCOMPARE(runBlockBytes(exampleRun()), golden);

        const QString path = newFile({}); // a new user's file is empty
        QVERIFY(saveLastRunInto(path));
        QCOMPARE(readBytes(path), golden);
        QVERIFY(!programState().session.runUnsaved);

        StringListSink list;
        ReadRunBlocks(0, false, path, &list, QStringLiteral("05.11.2003"));
        // Of the four trials one counts as right, with a mean of 623 and a deviation of 0.
        QCOMPARE(list.lines, QStringList{QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")});
    }

    void headerValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");

        // The label with its blank takes 9 bytes and the value field 20, so the line has 29 bytes
        // whatever the value is.
        QTest::newRow("empty value is 20 blanks") << QString() << QByteArray("$ info 1                     ");
        QTest::newRow("short value is right-aligned") << QStringLiteral("Farbe/Wort") << QByteArray("$ info 1           Farbe/Wort");
        QTest::newRow("20 characters fill the field") << QStringLiteral("abcdefghijklmnopqrst")
                                                      << QByteArray("$ info 1 abcdefghijklmnopqrst");
        QTest::newRow("longer values are cut to 20") << QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                                     << QByteArray("$ info 1 abcdefghijklmnopqrst");
        // The width is counted in bytes of the code page: "Grün €" takes 6, so 14 blanks go before
        // it. In UTF-8 it would take 9 bytes.
        QTest::newRow("umlaut and euro take one byte each") << QStringLiteral("Grün €")
                                                            << QByteArray("$ info 1               Gr\xFCn \x80");
        // A line break kept in a value would start a new line in the file and upset the block. CR
        // and LF become one blank each, so the width is unchanged.
        QTest::newRow("line breaks become blanks") << QStringLiteral("a\r\nb") << QByteArray("$ info 1                 a  b");
        QTest::newRow("characters outside the code page become ?") << QStringLiteral("語x")
                                                                    << QByteArray("$ info 1                   ?x");
    }

    void headerValue()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        RunResult run = exampleRun();
        run.info1 = value;
        const QList<QByteArray> lines = linesOf(runBlockBytes(run));
        // Nine header lines, one line for each of the four trials and the closing line. Index 4 is
        // the line of info 1.
        QCOMPARE(lines.size(), 9 + 4 + 1);
        QCOMPARE(lines[4], line);
        QCOMPARE(lines[4].size(), 29);
    }

    void trialLines_data()
    {
        QTest::addColumn<QList<Trial>>("trials");
        QTest::addColumn<QList<QByteArray>>("lines");

        QTest::newRow("no trials") << QList<Trial>{} << QList<QByteArray>{};
        // The first number decides: the records with 0 and -2 disappear, and the one after them is
        // still written, so a gap does not end the list.
        QTest::newRow("records with correct value 0 or less are left out")
            << QList<Trial>{{1, 1, 500, 2}, {0, 1, 500, 2}, {-2, 1, 500, 2}, {4, 0, 3000, 1}}
            << QList<QByteArray>{"         1         1       500         2", "         4         0      3000         1"};
        // Fields have no separator, so one that is too wide would shift those behind it.
        // 2147483647 fills its ten places exactly; the smallest int needs eleven and is written as
        // -999999999. It is spelled as a subtraction because 2147483648 does not fit an int
        // literal.
        QTest::newRow("extreme values keep the 10-character fields")
            << QList<Trial>{{2147483647, -5, 2147483647, -2147483647 - 1}}
            << QList<QByteArray>{"2147483647        -52147483647-999999999"};
    }

    void trialLines()
    {
        QFETCH(QList<Trial>, trials);
        QFETCH(QList<QByteArray>, lines);
        const QList<QByteArray> written = linesOf(runBlockBytes(runWith(trials)));
        // Dropping the nine header lines and the closing line, ten in all, leaves the trials.
        QCOMPARE(written.mid(9, written.size() - 10), lines);
        QCOMPARE(written.last(), QByteArray("$ eodata "));
    }

    void trialCountAbove200WritesNoMoreThan200()
    {
        RunResult run;
        run.trials.fill({1, 1, 500, 2});
        // The count is far beyond the array. The writer has to stop at MaxTrials, or it would read
        // past the stored trials.
        run.trialCount = 100000;
        QCOMPARE(linesOf(runBlockBytes(run)).size(), 9 + MaxTrials + 1);
    }

    // Whatever is appended reads back as it was, behind the blocks already in the file.
    void appendedRunsReadBack()
    {
        RunResult second = exampleRun();
        second.svdate = QStringLiteral("06.11.2003");
        second.prtkey = QStringLiteral("T-242");
        second.info1 = QStringLiteral("Zahl/Anzahl");
        second.info3 = QStringLiteral("Fester Rahmen");
        second.info4 = QStringLiteral("Übung ÄÖÜ äöü ß €");
        second.trialCount = MaxTrials;
        for (int i = 0; i < MaxTrials; ++i)
            second.trials[i] = {1 + i % 4, i % 5, 81 + 17 * i, 1 + (i + 2) % 4};
        // The middle record starts with 0 and is not written, so two of the three trials come back
        // at the end of this test.
        RunResult third = runWith({{3, 3, 640, 1}, {0, 0, 0, 0}, {2, 2, 480, 4}});
        third.prtkey = QStringLiteral("T-112");

        const QByteArray before = fixture("example_block.dat");
        const QString path = newFile(before);
        for (const RunResult &run : {second, third}) {
            programState().session.lastRun = run;
            // A successful save clears the flag, so it has to be set again for the next run.
            programState().session.runUnsaved = true;
            QVERIFY(saveLastRunInto(path));
            QVERIFY(!programState().session.runUnsaved);
        }
        QVERIFY(readBytes(path).startsWith(before));

        RunBlocksRead read = ReadRunBlocks(2, false, path, nullptr);
        RunResult expected = second;
        // The reader returns a run that has been evaluated already. The expected run needs the
        // same step, or the comparison would fail on the computed values.
        evaluateRun(expected);
        QCOMPARE(read.lastRun, expected);

        // The block from the fixture is number 1, so the two appended ones are 2 and 3.
        read = ReadRunBlocks(3, false, path, nullptr);
        QCOMPARE(read.runCount, 3);
        QCOMPARE(read.lastRun.prtkey, QStringLiteral("T-112"));
        QCOMPARE(trialsOf(read.lastRun), (QList<Trial>{{3, 3, 640, 1}, {2, 2, 480, 4}}));
    }

    // A file that does not end with a line end gets one before the block, so neither the
    // last line there nor the new block is lost. A file whose lines end otherwise than in CR LF
    // takes the block as it is, and both read back whole.
    void appendAfterOtherLineEnds_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("between"); // what goes before the block

        QByteArray noLineEnd = fixture("example_block.dat");
        // Takes away the final CR LF. Without a line end before it, the new block's first line
        // would be joined to the closing line of the old one.
        noLineEnd.chop(2);
        QTest::newRow("no line end at the end") << noLineEnd << QByteArray("\r\n");
        // A single CR at the end already counts as a line end, so nothing is put before the block.
        QTest::newRow("CR line ends") << QByteArray(fixture("example_block.dat")).replace("\r\n", "\r") << QByteArray();
        QTest::newRow("CR CR LF line ends") << QByteArray(fixture("example_block.dat")).replace("\r\n", "\r\r\n")
                                            << QByteArray();
        QTest::newRow("LF line ends") << fixture("lf_only.dat") << QByteArray();
    }

    void appendAfterOtherLineEnds()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, between);
        const QString path = newFile(before);
        QVERIFY(saveLastRunInto(path));
        QCOMPARE(readBytes(path), before + between + fixture("example_block.dat"));
        StringListSink list;
        ReadRunBlocks(0, false, path, &list);
        // The example run was appended to the same run in the file, so the two lines differ just
        // in their number.
        QCOMPARE(list.lines, (QStringList{QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1"),
                                          QStringLiteral("2;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")}));
    }

    void appendWithoutFile_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("no file of that name") << false;
        QTest::newRow("a folder of that name") << true;
    }

    void appendWithoutFile()
    {
        QFETCH(bool, folder);
        const QString path = m_dir.filePath(QStringLiteral("absent%1.dat").arg(++m_fileNumber));
        if (folder)
            QVERIFY(QDir().mkdir(path));
        QStringList messages;
        QVERIFY(!saveLastRunInto(path, &messages));
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(KeptRuns::saveErrorText()));
        QVERIFY(programState().session.runUnsaved);
        // A failed save creates nothing: a missing file stays missing and a folder stays a folder.
        QCOMPARE(QFileInfo(path).isDir(), folder);
        QCOMPARE(QFileInfo::exists(path), folder);
    }

    void failedWriteLeavesFileAsBefore_data()
    {
        QTest::addColumn<qint64>("failAfter");
        const qint64 blockSize = fixture("example_block.dat").size();
        QTest::newRow("nothing written") << qint64(0);
        QTest::newRow("one byte") << qint64(1);
        QTest::newRow("inside the header") << qint64(100);
        // The limits count from the start of the appended block, not from the start of the file,
        // and put the break before, in and near the end of it.
        QTest::newRow("inside the trials") << qint64(330);
        QTest::newRow("all but the last byte") << blockSize - 1;
    }

    void failedWriteLeavesFileAsBefore()
    {
        QFETCH(qint64, failAfter);
        const QByteArray before = fixture("example_block.dat");
        const QString path = newFile(before);

        // The append is called directly, because saveLastRunInto() takes a path and offers no way
        // to pass in this file.
        FailingFile file(path, failAfter);
        QCOMPARE(appendRunBlock(file, programState().session.lastRun), AppendResult::IoError);
        QCOMPARE(file.sizeAtFailure, before.size() + failAfter); // the partial block did reach the disk...
        QCOMPARE(readBytes(path), before);                       // ...and was cut away again
        // Nothing but a successful save clears the flag here; the failed append leaves it set,
        // which is what makes the second attempt possible.
        QVERIFY(programState().session.runUnsaved);

        // The run can be saved once the device works again.
        QVERIFY(saveLastRunInto(path));
        // The saved run is the one in the fixture, so the file now holds the same block twice.
        QCOMPARE(readBytes(path), before + before);
        QVERIFY(!programState().session.runUnsaved);
    }

    // The same with a real limit on the file size: the system refuses the write halfway.
    void fileSizeLimitLeavesFileAsBefore()
    {
#ifdef Q_OS_UNIX
        const QByteArray before = fixture("example_block.dat");
        const QString path = newFile(before);

        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        rlimit limited = old;
        // The limit is for the whole file, so 150 bytes of the new block fit behind the old
        // content. This goes through the complete save with its message, which the test with
        // FailingFile does not.
        limited.rlim_cur = rlim_t(before.size() + 150);
        // Without this the signal would end the test program instead of letting the write fail.
        auto *oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
            QSKIP("cannot limit the file size");
        QStringList messages;
        const bool saved = saveLastRunInto(path, &messages);
        // Restored before any check, since a failing one leaves the function at once and the limit
        // would stay for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(KeptRuns::saveErrorText()));
        QCOMPARE(readBytes(path), before);
        QVERIFY(programState().session.runUnsaved);
#else
        QSKIP("needs a file size limit");
#endif
    }
};

QTEST_GUILESS_MAIN(TestStatsFileWrite)
#include "test_statsfile_write.moc"
