// Who may read what Tavok creates: in the account's own data folder every new folder is 0700
// and every new file 0600, whatever the umask; in a practice folder new files and folders take
// the folder's group and no more rights than it gives; existing folders keep their rights.
#include "core/files/FileModes.h"
#include "core/files/OptionsFile.h"
#include "core/files/PrintTable.h"
#include "core/files/UserDirectory.h"
#include "core/files/UserStatisticsFile.h"
#include "core/startup/StartupPaths.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Mode {
    mode_t bits = 0;
    gid_t group = 0;
};

Mode modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {mode_t(-1), gid_t(-1)};
    return {mode_t(st.st_mode & 07777), st.st_gid};
}

// The files Tavok makes in a folder: a user, a run appended to it, the options, the print table.
QStringList makeFiles(const QString &folder)
{
    if (UserDirectory::createUser(folder, QStringLiteral("Anna")) != UserDirectory::Creation::Created)
        return {};
    const QString user = folder + QStringLiteral("/Anna.dat");
    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    if (appendRunBlock(user, run) != AppendResult::Appended)
        return {};
    const QString options = folder + QStringLiteral("/optionen.cfg");
    if (!writeOptionsFile(options, OptionsRecord{}))
        return {};
    const QString table = folder + QStringLiteral("/drucktmp.DBF");
    if (PrintTable::write(table, {QStringLiteral("1;01.01.2026;a;1;1;1;1;1;1")}, QDate(2026, 1, 1)) != PrintTable::Created)
        return {};
    return {user, options, table};
}

} // namespace

class TestFileModes : public QObject {
    Q_OBJECT

private:
    mode_t m_umask = 0;

private slots:
    void init()
    {
        // The umask a desktop session usually has: it would let every account read new files.
        m_umask = ::umask(022);
        FileModes::setPracticeFolder({});
    }
    void cleanup()
    {
        ::umask(m_umask);
        FileModes::setPracticeFolder({});
    }

    void theOwnDataFolderIsPrivate()
    {
        QTemporaryDir tmp;
        const QString documents = tmp.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkdir(documents));
        QVERIFY(::chmod(QFile::encodeName(documents).constData(), 0755) == 0);

        const QString basisPfad = prepareBasisPfad(documents, QStringLiteral("/opt/tavok/"));
        QCOMPARE(basisPfad, documents + QStringLiteral("/Valdorn/Tavok/Daten/"));
        for (const QString &made : {QStringLiteral("/Valdorn"), QStringLiteral("/Valdorn/Tavok"), QStringLiteral("/Valdorn/Tavok/Daten")})
            QCOMPARE(modeOf(documents + made).bits, mode_t(0700));
        QCOMPARE(modeOf(documents).bits, mode_t(0755)); // there before: left as it was

        const QString folder = basisPfad + QStringLiteral("Praxis");
        QVERIFY(FileModes::makeFolderPath(folder));
        QCOMPARE(modeOf(folder).bits, mode_t(0700));
        const QStringList files = makeFiles(folder);
        QCOMPARE(files.size(), 3);
        for (const QString &file : files)
            QCOMPARE(modeOf(file).bits, mode_t(0600));
        // Only the files themselves are left behind: no lock, no note.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    // An existing data folder keeps its rights; what Tavok makes in it is private all the same.
    void anExistingFolderKeepsItsRights()
    {
        QTemporaryDir tmp;
        QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0755) == 0);
        QVERIFY(FileModes::makeFolderPath(tmp.path()));
        const QStringList files = makeFiles(tmp.path());
        QCOMPARE(files.size(), 3);
        QCOMPARE(modeOf(tmp.path()).bits, mode_t(0755));
        for (const QString &file : files)
            QCOMPARE(modeOf(file).bits, mode_t(0600));
    }

    void aPracticeFolderHandsOnItsGroup_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("subfolderMode");
        QTest::newRow("set-group-id, group may write") << 02770 << 0660 << 02770;
        QTest::newRow("set-group-id, group may read") << 02750 << 0640 << 02750;
        QTest::newRow("group by hand, group may write") << 0770 << 0660 << 0770;
        QTest::newRow("the account alone") << 0700 << 0600 << 0700;
    }

    void aPracticeFolderHandsOnItsGroup()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(int, subfolderMode);
        if (::geteuid() != 0)
            QSKIP("giving a folder another group needs the super user");
        QTemporaryDir tmp;
        const QString practice = tmp.filePath(QStringLiteral("Praxis"));
        QVERIFY(QDir().mkdir(practice));
        const gid_t group = 100; // not the group of the process
        QVERIFY(::getegid() != group);
        QVERIFY(::chown(QFile::encodeName(practice).constData(), uid_t(-1), group) == 0);
        QVERIFY(::chmod(QFile::encodeName(practice).constData(), mode_t(folderMode)) == 0);
        FileModes::setPracticeFolder(practice);

        const QStringList files = makeFiles(practice);
        QCOMPARE(files.size(), 3);
        for (const QString &file : files) {
            QCOMPARE(modeOf(file).bits, mode_t(fileMode));
            QCOMPARE(modeOf(file).group, group);
        }
        const QString room = practice + QStringLiteral("/Raum 1");
        QVERIFY(FileModes::makeFolderPath(room));
        QCOMPARE(modeOf(room).bits, mode_t(subfolderMode));
        QCOMPARE(modeOf(room).group, group);
        QCOMPARE(modeOf(practice).bits, mode_t(folderMode));
        QCOMPARE(makeFiles(room).size(), 3);
        QCOMPARE(modeOf(room + QStringLiteral("/Anna.dat")).bits, mode_t(fileMode));
    }

    // A folder outside the practice folder is private, even when the practice folder is set.
    void outsideThePracticeFolderFilesArePrivate()
    {
        QTemporaryDir practice;
        QTemporaryDir other;
        QVERIFY(::chmod(QFile::encodeName(practice.path()).constData(), 02775) == 0);
        FileModes::setPracticeFolder(practice.path());
        const QStringList files = makeFiles(other.path());
        QCOMPARE(files.size(), 3);
        for (const QString &file : files)
            QCOMPARE(modeOf(file).bits, mode_t(0600));
    }
};

QTEST_GUILESS_MAIN(TestFileModes)
#include "test_file_modes.moc"
