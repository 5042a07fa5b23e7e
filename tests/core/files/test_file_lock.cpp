// Locks left behind in a shared data folder: by a crashed process, another computer, another
// account, with a clock in the future, or an entry that is no lock at all (a FIFO, a folder, a
// link). None blocks, none locks out for ever, and no live holder is overrun before the stale
// time: a lock that cannot be told dead is taken over only after this process has seen it
// unchanged for that long, whatever its own times say.
#include "core/files/FileLock.h"

#include "support/HostileFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using hostile::Entry;

namespace {

constexpr auto Stale = 300ms;

QByteArray lockText(qint64 pid, const QByteArray &program, const QByteArray &host, const QByteArray &machine,
                    const QByteArray &boot)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot + '\n';
}

// A process number that no process has now: a child that has ended and been reaped.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

void setTimes(const QString &path, qint64 secondsFromNow)
{
    const timeval at{::time(nullptr) + secondsFromNow, 0};
    const timeval both[2] = {at, at};
    ::lutimes(QFile::encodeName(path).constData(), both);
}

enum class Left {
    CrashedHere,          // a process of this computer that ended
    CrashedBeforeRestart, // this computer, started again since
    LiveHere,             // a process of this computer that still runs
    OtherComputer,        // another computer, an old lock by its clock
    OtherComputerFuture,  // another computer whose clock is a year ahead
    Garbled,              // bytes that are no lock
    Empty,                // made, but its holder died before writing it
    Hostile,              // an entry of HostileFolder (column entry)
};

FileLock::Result attempt(const QString &file)
{
    const hostile::Watchdog watchdog(QStringLiteral("a lock attempt on ") + file);
    FileLock lock(file);
    return lock.acquire(0ms);
}

} // namespace

Q_DECLARE_METATYPE(Left)
Q_DECLARE_METATYPE(FileLock::Result)

class TestFileLock : public QObject {
    Q_OBJECT

    QProcess m_live;

private slots:
    void initTestCase()
    {
        FileLock::setTimesForTests(0ms, Stale);
        m_live.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(m_live.waitForStarted());
    }
    void cleanupTestCase()
    {
        m_live.kill();
        m_live.waitForFinished();
    }

    void leftBehind_data()
    {
        QTest::addColumn<Left>("left");
        QTest::addColumn<int>("entry");
        QTest::addColumn<FileLock::Result>("atOnce");
        QTest::addColumn<FileLock::Result>("afterStaleTime");
        using R = FileLock::Result;
        QTest::newRow("crashed process of this computer") << Left::CrashedHere << 0 << R::Locked << R::Locked;
        QTest::newRow("this computer, started again since") << Left::CrashedBeforeRestart << 0 << R::Locked << R::Locked;
        QTest::newRow("a live process of this computer") << Left::LiveHere << 0 << R::Busy << R::Locked;
        QTest::newRow("another computer, old by its clock") << Left::OtherComputer << 0 << R::Busy << R::Locked;
        QTest::newRow("another computer, clock in the future") << Left::OtherComputerFuture << 0 << R::Busy << R::Locked;
        QTest::newRow("garbled") << Left::Garbled << 0 << R::Busy << R::Locked;
        QTest::newRow("empty") << Left::Empty << 0 << R::Busy << R::Locked;
        for (Entry entry : hostile::allEntries()) {
            // A folder with a file in it cannot be removed: it is named instead.
            const R after = entry == Entry::Folder ? R::Failed : R::Locked;
            QTest::addRow("%s", hostile::entryName(entry)) << Left::Hostile << int(entry) << R::Busy << after;
        }
    }

    void leftBehind()
    {
        QFETCH(Left, left);
        QFETCH(int, entry);
        QFETCH(FileLock::Result, atOnce);
        QFETCH(FileLock::Result, afterStaleTime);
        hostile::Folder folder;
        const QString file = folder.data(QStringLiteral("Anna.dat"));
        const QString lockPath = FileLock::lockPathFor(file);
        QCOMPARE(lockPath, folder.data(QStringLiteral("Anna.dat.lock")));
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray machine = QSysInfo::machineUniqueId();
        const QByteArray boot = QSysInfo::bootUniqueId();
        switch (left) {
        case Left::CrashedHere:
            hostile::Folder::write(lockPath, lockText(endedProcess(), "Tavok", host, machine, boot));
            break;
        case Left::CrashedBeforeRestart:
            hostile::Folder::write(lockPath, lockText(m_live.processId(), "sleep", host, machine, "an earlier start"));
            break;
        case Left::LiveHere:
            hostile::Folder::write(lockPath, lockText(m_live.processId(), "sleep", host, machine, boot));
            setTimes(lockPath, -3600);
            break;
        case Left::OtherComputer:
        case Left::OtherComputerFuture:
            hostile::Folder::write(lockPath, lockText(m_live.processId(), "Tavok", "raum-2", "another machine", "x"));
            setTimes(lockPath, left == Left::OtherComputer ? -3600 : 365 * 86400);
            break;
        case Left::Garbled:
            hostile::Folder::write(lockPath, QByteArray("\x01\xff garbage\n\n", 12));
            break;
        case Left::Empty:
            hostile::Folder::write(lockPath, {});
            break;
        case Left::Hostile:
            if (!folder.plant(Entry(entry), lockPath))
                QSKIP("this account cannot make such an entry");
            break;
        }
        const QByteArray outside = folder.outsideFingerprint();

        QCOMPARE(attempt(file), atOnce);
        if (atOnce == FileLock::Result::Busy) {
            // Seen again and again unchanged: taken over once the stale time has passed.
            QTRY_COMPARE_WITH_TIMEOUT(attempt(file), afterStaleTime, 10000);
        }
        if (afterStaleTime == FileLock::Result::Failed) {
            FileLock lock(file);
            QCOMPARE(lock.acquire(0ms), FileLock::Result::Failed);
            QCOMPARE(lock.error().kind, FileError::Folder);
            QCOMPARE(lock.error().path, lockPath);
        } else {
            // Taken and let go: nothing of it is left.
            QCOMPARE(entryState(lockPath).type, EntryState::None);
        }
        QCOMPARE(folder.outsideFingerprint(), outside);
        QVERIFY(!QFileInfo::exists(folder.outside(QStringLiteral("made-through-a-link"))));
    }

    // A holder of this process keeps its lock; a second object waits, and gets it once the
    // first lets go. Only the holder's own lock is removed when it lets go.
    void aHeldLockIsNotOverrun()
    {
        hostile::Folder folder;
        const QString file = folder.data(QStringLiteral("Anna.dat"));
        FileLock first(file);
        QCOMPARE(first.acquire(0ms), FileLock::Result::Locked);
        QCOMPARE(attempt(file), FileLock::Result::Busy);
        // A holder that keeps writing its lock is never stale, however long it holds it.
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(int(Stale.count()) / 2);
            setTimes(FileLock::lockPathFor(file), -i);
            QCOMPARE(attempt(file), FileLock::Result::Busy);
        }
        first.release();
        QCOMPARE(attempt(file), FileLock::Result::Locked);

        // A lock taken over from a holder that stalled stays the new holder's.
        FileLock stalled(file);
        QCOMPARE(stalled.acquire(0ms), FileLock::Result::Locked);
        QVERIFY(QFile::remove(FileLock::lockPathFor(file)));
        FileLock next(file);
        QCOMPARE(next.acquire(0ms), FileLock::Result::Locked);
        stalled.release();
        QCOMPARE(entryState(FileLock::lockPathFor(file)).type, EntryState::File);
        QCOMPARE(attempt(file), FileLock::Result::Busy);
    }

    // Anna.dat and anna.dat are two patients: one's lock is not the other's.
    void namesThatDifferInCaseHaveTheirOwnLocks()
    {
        hostile::Folder folder;
        FileLock anna(folder.data(QStringLiteral("Anna.dat")));
        QCOMPARE(anna.acquire(0ms), FileLock::Result::Locked);
        QCOMPARE(attempt(folder.data(QStringLiteral("anna.dat"))), FileLock::Result::Locked);
        QCOMPARE(attempt(folder.data(QStringLiteral("Änne.dat"))), FileLock::Result::Locked);
        FileLock aenne(folder.data(QStringLiteral("Änne.dat")));
        QCOMPARE(aenne.acquire(0ms), FileLock::Result::Locked);
        QCOMPARE(attempt(folder.data(QStringLiteral("änne.dat"))), FileLock::Result::Locked);
    }

    // Another account's lock with a mode this account cannot open, left by a crash: taken over
    // after the stale time (the folder's rights allow removing it). Checked as the user nobody.
    void anotherAccountsUnreadableLock()
    {
        if (::geteuid() != 0)
            QSKIP("needs the super user to act as two accounts");
        hostile::Folder folder;
        const QString data = QDir::cleanPath(folder.data());
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(data).absolutePath()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 0777) == 0);
        const QString file = folder.data(QStringLiteral("Anna.dat"));
        hostile::Folder::write(FileLock::lockPathFor(file), lockText(m_live.processId(), "Tavok", "raum-2", "m", "b"));
        QVERIFY(::chmod(QFile::encodeName(FileLock::lockPathFor(file)).constData(), 0600) == 0);

        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            FileLock first(file);
            if (first.acquire(0ms) != FileLock::Result::Busy)
                ::_exit(4);
            FileLock lock(file);
            ::_exit(lock.acquire(5000ms) == FileLock::Result::Locked ? 0 : 5);
        }
        int status = 0;
        {
            const hostile::Watchdog watchdog(QStringLiteral("another account's lock"));
            ::waitpid(child, &status, 0);
        }
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_GUILESS_MAIN(TestFileLock)
#include "test_file_lock.moc"
