// An append cut off part way (the writer stopped by the system in the middle of its write, as a
// kill or a power cut would stop it) costs only the run being written: whatever happens next to
// this file, to other patients' files of similar names or beside it, every complete run of every
// file stays, and the next append to the file yields its complete runs plus the new one. The
// unfinished run is cut away only when it is exactly what the writer left, and that is logged.
#include "core/files/FileLock.h"
#include "core/files/UserDirectory.h"
#include "core/files/UserStatisticsFile.h"
#include "core/statistics/WordTables.h"

#include "support/HostileFolder.h"

#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

RunResult runNumber(int n, int trials = 40)
{
    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    run.svdate = QStringLiteral("%1.01.2026").arg(1 + n % 28, 2, 10, QLatin1Char('0'));
    run.svtime = QStringLiteral("10.%1").arg(n % 60, 2, 10, QLatin1Char('0'));
    run.prtkey = QStringLiteral("T-1%1%2").arg(1 + n % 4).arg(1 + n % 2);
    run.info1 = QStringLiteral("Farbe/Wort");
    run.info2 = QStringLiteral("Version %1").arg(1 + n % 4);
    run.info5 = QStringLiteral("run %1").arg(n);
    run.trialCount = trials;
    for (int t = 0; t < trials; ++t)
        run.trials[t] = {1 + (t + n) % 4, (t * 7 + n) % 5, 300 + 13 * t + n, 1 + (t + 2) % 4};
    return run;
}

QByteArray runs(std::initializer_list<int> numbers)
{
    QByteArray bytes;
    for (int n : numbers)
        bytes += runBlockBytes(runNumber(n));
    return bytes;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Appends a run of 200 trials in a process that the system stops once the file has grown by
// `allowed` bytes: the run is cut off part way, and its lock stays behind.
void cutOffAppend(const QString &path, qint64 allowed)
{
    const qint64 size = QFileInfo(path).size();
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(size + allowed);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        appendRunBlock(path, runNumber(99, MaxTrials));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, "the writer was not stopped part way");
}

int blocksRead(const QString &path)
{
    StringListSink list;
    const RunBlocksRead read = readRunBlocksFile(path, 0, false, QStringLiteral("01.01.2026"), makeWordTables(), &list);
    return read.status == RunFileStatus::Read ? read.runCount : -1;
}

enum class Then {
    Nothing,
    ReplacedByACopyWithTwoMoreRuns,
    AnotherPatientInLowerCaseAppended,
    AnotherPatientInCapitalsDeleted,
    LockLeftBehindGarbled,
    NotesOfAnEarlierVersionForged,
};

} // namespace

Q_DECLARE_METATYPE(Then)

class TestCutOffAppend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FileLock::setTimesForTests(3000ms, 100ms); }

    void everyCompleteRunSurvives_data()
    {
        QTest::addColumn<qint64>("allowed");
        QTest::addColumn<Then>("then");
        const QList<std::pair<const char *, Then>> thens = {
            {"nothing else", Then::Nothing},
            {"Anna.dat replaced by a copy with two more runs", Then::ReplacedByACopyWithTwoMoreRuns},
            {"anna.dat appended", Then::AnotherPatientInLowerCaseAppended},
            {"ANNA.dat deleted", Then::AnotherPatientInCapitalsDeleted},
            {"the lock left behind garbled", Then::LockLeftBehindGarbled},
            {"notes of an earlier version forged", Then::NotesOfAnEarlierVersionForged},
        };
        for (const qint64 allowed : {1, 5, 30, 290, 4000}) {
            for (const auto &[name, then] : thens)
                QTest::addRow("cut after %lld bytes, then %s", allowed, name) << allowed << then;
        }
    }

    void everyCompleteRunSurvives()
    {
        QFETCH(qint64, allowed);
        QFETCH(Then, then);
        hostile::Folder folder;
        const QString anna = folder.data(QStringLiteral("Anna.dat"));
        const QString lowerAnna = folder.data(QStringLiteral("anna.dat"));
        const QString capitalAnna = folder.data(QStringLiteral("ANNA.dat"));
        const QString bert = folder.data(QStringLiteral("Bert.dat"));
        QByteArray annaRuns = runs({1, 2, 3});
        QByteArray lowerRuns = runs({11});
        hostile::Folder::write(anna, annaRuns);
        hostile::Folder::write(lowerAnna, lowerRuns);
        hostile::Folder::write(capitalAnna, runs({21, 22}));
        hostile::Folder::write(bert, runs({31}));

        cutOffAppend(anna, allowed);
        QVERIFY(bytesOf(anna).size() > annaRuns.size());
        QCOMPARE(blocksRead(anna), 3); // the reader leaves the unfinished run out

        bool cutLeftBehind = true;
        switch (then) {
        case Then::Nothing:
            break;
        case Then::ReplacedByACopyWithTwoMoreRuns:
            annaRuns = runs({1, 2, 3, 4, 5});
            hostile::Folder::write(folder.data(QStringLiteral("copy.dat")), annaRuns);
            QVERIFY(QFile::remove(anna));
            QVERIFY(QFile::rename(folder.data(QStringLiteral("copy.dat")), anna));
            cutLeftBehind = false;
            break;
        case Then::AnotherPatientInLowerCaseAppended:
            QCOMPARE(appendRunBlock(lowerAnna, runNumber(12)), AppendResult::Appended);
            lowerRuns += runBlockBytes(runNumber(12));
            break;
        case Then::AnotherPatientInCapitalsDeleted:
            QCOMPARE(UserDirectory::deleteUser(folder.data(), QStringLiteral("ANNA.dat"), fileIdentity(capitalAnna)),
                     UserDirectory::Deletion::Deleted);
            break;
        case Then::LockLeftBehindGarbled:
            hostile::Folder::write(FileLock::lockPathFor(anna), "\x01 not a lock \xff");
            break;
        case Then::NotesOfAnEarlierVersionForged:
            // What an earlier version trusted: "cut the file back to 0 bytes".
            for (const QString &name : {QStringLiteral("anna.dat.unfinished"), QStringLiteral("Anna.dat.unfinished")})
                hostile::Folder::write(folder.data(name), "append 0 999999\n");
            break;
        }
        QVERIFY(bytesOf(anna).startsWith(annaRuns));
        QCOMPARE(bytesOf(lowerAnna), lowerRuns);
        QCOMPARE(bytesOf(bert), runs({31}));
        QCOMPARE(bytesOf(capitalAnna),
                 then == Then::AnotherPatientInCapitalsDeleted ? QByteArray("<unreadable>") : runs({21, 22}));

        if (cutLeftBehind)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "cut off \\d+ bytes of a run left unfinished at the end of .*/Anna\\.dat$")));
        QCOMPARE(appendRunBlock(anna, runNumber(7)), AppendResult::Appended);
        QCOMPARE(bytesOf(anna), annaRuns + runBlockBytes(runNumber(7)));
        QCOMPARE(blocksRead(anna), int(annaRuns.count("$ eodata")) + 1);
        QCOMPARE(bytesOf(lowerAnna), lowerRuns);
        QCOMPARE(bytesOf(bert), runs({31}));
        QCOMPARE(entryState(FileLock::lockPathFor(anna)).type, EntryState::None);
        if (then == Then::NotesOfAnEarlierVersionForged)
            QCOMPARE(bytesOf(folder.data(QStringLiteral("anna.dat.unfinished"))), QByteArray("append 0 999999\n"));
    }

    // A run that belongs to the file it was made for goes into that file only: a file put in
    // its place under the same name (a copy from a laptop, a backup restored) is not it.
    void aRunGoesOnlyIntoItsOwnFile()
    {
        hostile::Folder folder;
        const QString anna = folder.data(QStringLiteral("Anna.dat"));
        hostile::Folder::write(anna, runs({1}));
        const FileIdentity owner = fileIdentity(anna);
        QCOMPARE(appendRunBlock(anna, runNumber(2), nullptr, owner), AppendResult::Appended);

        hostile::Folder::write(folder.data(QStringLiteral("copy.dat")), runs({1, 2, 3}));
        QVERIFY(QFile::remove(anna));
        QVERIFY(QFile::rename(folder.data(QStringLiteral("copy.dat")), anna));
        FileError why;
        QCOMPARE(appendRunBlock(anna, runNumber(4), &why, owner), AppendResult::NotTheFile);
        QCOMPARE(why.kind, FileError::Changed);
        QCOMPARE(why.path, anna);
        QCOMPARE(bytesOf(anna), runs({1, 2, 3}));
    }

    // Only exactly the beginning of one run as Tavok writes it is cut: an unfinished end that
    // looks otherwise (written by hand, by another program) stays, and so do complete runs.
    void onlyAnUnfinishedRunIsCut_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<bool>("cut");
        const QByteArray block = runBlockBytes(runNumber(5));
        const qsizetype trials = 9 * 31; // the nine header lines
        QTest::newRow("the first bytes of the key") << QByteArray("$ pr") << true;
        QTest::newRow("inside the header") << block.first(100) << true;
        QTest::newRow("inside the trials") << block.first(trials + 55) << true;
        QTest::newRow("inside the end line") << block.first(block.size() - 8) << true;
        QTest::newRow("between CR and LF of the last trial line") << block.first(block.lastIndexOf("\r\n$ eodata") + 1)
                                                                    << true;
        QTest::newRow("the end line without its line end") << block.chopped(2) << false;
        QTest::newRow("a header line of another width") << QByteArray("$ prname T a v o k\r\n$ svdate") << false;
        QTest::newRow("a trial line of letters") << block.first(trials) + QByteArray("         x") << false;
        QTest::newRow("LF line ends") << QByteArray(block.first(200)).replace("\r\n", "\n") << false;
        QTest::newRow("a line outside any run") << QByteArray("Notiz: Anna war heute müde") << false;
    }

    void onlyAnUnfinishedRunIsCut()
    {
        QFETCH(QByteArray, end);
        QFETCH(bool, cut);
        hostile::Folder folder;
        const QString anna = folder.data(QStringLiteral("Anna.dat"));
        const QByteArray complete = runs({1, 2});
        hostile::Folder::write(anna, complete + end);
        if (cut)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cut off %1 bytes").arg(end.size())));
        QCOMPARE(appendRunBlock(anna, runNumber(7)), AppendResult::Appended);
        const QByteArray kept = cut ? QByteArray() : end + (end.endsWith('\n') || end.endsWith('\r') ? "" : "\r\n");
        QCOMPARE(bytesOf(anna), complete + kept + runBlockBytes(runNumber(7)));
    }
};

QTEST_GUILESS_MAIN(TestCutOffAppend)
#include "test_cut_off_append.moc"
