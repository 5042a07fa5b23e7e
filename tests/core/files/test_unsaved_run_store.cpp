// Recovery files of runs not saved yet, on real files in a temporary folder: what a file holds
// and what is not taken for one, files held by a running program and files left behind, and
// entries that must not be followed.
#include "core/files/UnsavedRunStore.h"
#include "core/files/UserStatisticsFile.h"
#include "support/HostileFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

RunResult runAt(const QString &time, int trials)
{
    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    run.svdate = QStringLiteral("15.12.2026");
    run.svtime = time;
    run.prtkey = QStringLiteral("T-131");
    run.info1 = QStringLiteral("Farbe/Wort");
    run.info2 = QStringLiteral("Version 3");
    run.info3 = QStringLiteral("Variabler Rahmen");
    run.trialCount = trials;
    for (int i = 0; i < trials; ++i)
        run.trials[i] = {i % 4 + 1, (i * 3) % 5, 400 + 10 * i, (i + 1) % 4 + 1};
    return run;
}

RunOwner ownerOf(const QString &folder, const QString &file, bool withIdentity)
{
    RunOwner owner{folder, file, {}};
    if (withIdentity)
        owner.identity = {true, 2049, 123456789012ULL};
    return owner;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

Q_DECLARE_METATYPE(RunOwner)

class TestUnsavedRunStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_folder; // a fresh recovery folder per test

private slots:
    void init()
    {
        static int n = 0;
        m_folder = m_tmp.filePath(QStringLiteral("state%1/Valdorn/Tavok/Ungespeichert/").arg(++n));
    }

    // What is written comes back as it was: the run as it would be appended, and its owner,
    // whatever characters the folder and the name hold.
    void roundTrip_data()
    {
        QTest::addColumn<RunOwner>("owner");
        QTest::addColumn<int>("trials");
        QTest::newRow("nobody") << RunOwner() << 8;
        QTest::newRow("a user with the file's identity") << ownerOf("/srv/praxis/Raum 1/", "Anna.dat", true) << 200;
        QTest::newRow("umlauts, percent and a line break in the folder")
            << ownerOf(QStringLiteral("/home/a/Größe 100%/neu\nZeile/"), QStringLiteral("Jürgen Ä.dat"), false) << 4;
        QTest::newRow("no trials") << ownerOf("/d/", "b.dat", true) << 0;
    }

    void roundTrip()
    {
        QFETCH(RunOwner, owner);
        QFETCH(int, trials);
        const RunResult run = runAt(QStringLiteral("17.30"), trials);
        const std::optional<KeptRun> back = UnsavedRunStore::parse(UnsavedRunStore::fileBytes(run, owner));
        QVERIFY(back);
        QCOMPARE(back->owner, owner);
        QCOMPARE(runBlockBytes(back->run), runBlockBytes(run));
    }

    // Bytes that are not one whole recovery file are never taken for one.
    void notARecoveryFile_data()
    {
        const QByteArray good = UnsavedRunStore::fileBytes(runAt(QStringLiteral("17.30"), 8),
                                                           ownerOf("/d/", "Anna.dat", true));
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("the block cut before its end line") << good.left(good.size() - 11);
        QTest::newRow("the head only") << good.left(good.indexOf("\r\n\r\n") + 4);
        QTest::newRow("another program's file") << QByteArray("Tavok: etwas anderes\r\n") + good.mid(good.indexOf("\r\n") + 2);
        QTest::newRow("two blocks") << good + runBlockBytes(runAt(QStringLiteral("17.31"), 4));
        QTest::newRow("a garbled identity") << QByteArray(good).replace("2049 ", "zwei ");
        QTest::newRow("a folder without a file name") << QByteArray(good).replace("Datei: Anna.dat", "Datei: ");
        QTest::newRow("a damaged trial line") << QByteArray(good).replace("       400", "       4x0");
        QTest::newRow("a statistics file") << runBlockBytes(runAt(QStringLiteral("17.30"), 8));
    }

    void notARecoveryFile()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!UnsavedRunStore::parse(bytes));
    }

    // Kept: a file of its own in a folder made the account's alone, flushed, removed when the
    // run is dropped. A second run kept meanwhile has its own file.
    void keepAndDrop()
    {
        UnsavedRunStore store(m_folder);
        const QString first = store.keep(runAt(QStringLiteral("17.30"), 8), ownerOf("/d/", "Anna.dat", true));
        const QString second = store.keep(runAt(QStringLiteral("17.31"), 4), RunOwner());
        QVERIFY(!first.isEmpty());
        QVERIFY(!second.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(entries(m_folder), (QStringList{first, second}));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(m_folder).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QCOMPARE(::stat(QFile::encodeName(m_folder + first).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QVERIFY(store.drop(first));
        QCOMPARE(entries(m_folder), QStringList{second});
        QVERIFY(store.drop(first)); // gone already: nothing to do
        // Only names of recovery files are ever removed.
        QVERIFY(store.drop(QStringLiteral("../../optionen.cfg")));
    }

    // A second program (another store) sees only the files no running program holds: those
    // of an ended one, oldest first; a half-written one of an ended program is removed and a
    // file that is no recovery file set aside.
    void leftBehind()
    {
        auto running = std::make_unique<UnsavedRunStore>(m_folder);
        const QString older = running->keep(runAt(QStringLiteral("09.00"), 8), ownerOf("/d/", "Anna.dat", true));
        const QString newer = running->keep(runAt(QStringLiteral("09.05"), 4), RunOwner());
        UnsavedRunStore other(m_folder);
        QCOMPARE(other.leftBehind().size(), 0);

        // The program ends without saving them (as when it is killed).
        running.reset();
        QFile garbled(m_folder + QStringLiteral("durchgang-0-kaputt.run"));
        QVERIFY(garbled.open(QIODevice::WriteOnly));
        garbled.write("Tavok: ungespeicherter Durchgang\r\nOrdner");
        garbled.close();
        QFile halfWritten(m_folder + QStringLiteral(".durchgang-halb.run.tmp"));
        QVERIFY(halfWritten.open(QIODevice::WriteOnly));
        halfWritten.close();

        const QList<KeptRun> found = other.leftBehind();
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].run.svtime, QStringLiteral("09.00"));
        QCOMPARE(found[0].owner, ownerOf("/d/", "Anna.dat", true));
        QCOMPARE(found[0].recoveryFile, older);
        QCOMPARE(found[1].run.svtime, QStringLiteral("09.05"));
        QVERIFY(found[1].owner.nobody());
        QCOMPARE(found[1].recoveryFile, newer);
        QCOMPARE(entries(m_folder), (QStringList{QStringLiteral("durchgang-0-kaputt.run.kaputt"), older, newer}));

        // Held by the second program now: a third one finds nothing.
        QCOMPARE(UnsavedRunStore(m_folder).leftBehind().size(), 0);
        QVERIFY(other.drop(older));
        QCOMPARE(entries(m_folder), (QStringList{QStringLiteral("durchgang-0-kaputt.run.kaputt"), newer}));
    }

    // Entries under the names of recovery files that are no files of this program (links,
    // FIFOs, sockets, devices, folders) are neither followed, nor changed, nor waited on; the
    // runs kept beside them are found as usual.
    void hostileEntries_data()
    {
        hostile::addEntryRows();
    }

    void hostileEntries()
    {
        QFETCH(hostile::Entry, entry);
        hostile::Folder folder;
        // A link planted under the name a file of this program is written under first.
        hostile::Folder::write(folder.outside(QStringLiteral("private.txt")),
                               UnsavedRunStore::fileBytes(runAt(QStringLiteral("10.00"), 4), RunOwner()));
        if (!folder.plant(entry, folder.data(QStringLiteral("durchgang-0-fremd.run")))
            || !folder.plant(entry, folder.data(QStringLiteral(".durchgang-0-fremd.run.tmp"))))
            QSKIP("this account cannot make such an entry");
        const QByteArray before = folder.outsideFingerprint();
        const hostile::Watchdog watchdog(QStringLiteral("recovery files beside a %1").arg(hostile::entryName(entry)));

        UnsavedRunStore running(folder.data());
        const QString kept = running.keep(runAt(QStringLiteral("17.30"), 8), RunOwner());
        QVERIFY(!kept.isEmpty());
        UnsavedRunStore nextStart(folder.data());
        QCOMPARE(nextStart.leftBehind().size(), 0);
        QVERIFY(running.drop(kept));
        QCOMPARE(folder.outsideFingerprint(), before);
        QCOMPARE(entries(folder.data()), (QStringList{".durchgang-0-fremd.run.tmp", "durchgang-0-fremd.run"}));
    }

    // A folder that cannot hold the files: nothing is kept, and the caller learns it.
    void unusableFolder()
    {
        const QString file = m_tmp.filePath(QStringLiteral("a-file"));
        QFile plain(file);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        UnsavedRunStore store(file + QStringLiteral("/Ungespeichert/"));
        QCOMPARE(store.keep(runAt(QStringLiteral("17.30"), 8), RunOwner()), QString());
        QCOMPARE(UnsavedRunStore().keep(runAt(QStringLiteral("17.30"), 8), RunOwner()), QString());
    }

    // The recovery folder a link to a folder elsewhere (named with the trailing slash folders
    // carry, which makes the system resolve the link): nothing is written there and the
    // folder's rights stay as they were.
    void folderThatIsALink()
    {
        const QString outside = m_tmp.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString folder = m_tmp.filePath(QStringLiteral("linked/Ungespeichert"));
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QVERIFY(QFile::link(outside, folder));
        UnsavedRunStore store(folder + QLatin1Char('/'));
        QCOMPARE(store.keep(runAt(QStringLiteral("17.30"), 8), RunOwner()), QString());
        QCOMPARE(entries(outside), QStringList());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(outside).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0755u);
    }
};

QTEST_GUILESS_MAIN(TestUnsavedRunStore)
#include "test_unsaved_run_store.moc"
