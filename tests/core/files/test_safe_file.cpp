// The file steps of the data folder against every hostile entry at the name they work on:
// each is refused with the entry's name and why, nothing outside the folder changes and no step
// blocks. Ordinary files: opened, made, replaced and removed as asked, with their rights.
#include "core/files/FileModes.h"
#include "core/files/SafeFile.h"

#include "support/HostileFolder.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using hostile::Entry;

namespace {

// Test rows carry these values as int, and the tests cast them back. A new step needs a case in
// both functions below and a place in the row lists.
enum class Step { OpenRead, OpenAppend, CreateNew, Replace, Remove, ReadAll };

const char *stepName(Step step)
{
    switch (step) {
    case Step::OpenRead:
        return "open to read";
    case Step::OpenAppend:
        return "open to append";
    case Step::CreateNew:
        return "create";
    case Step::Replace:
        return "replace";
    case Step::Remove:
        return "remove";
    case Step::ReadAll:
        return "read all";
    }
    // Reached just for a value outside the enum, which a cast from int could produce.
    return "?";
}

// Brings the different results of the steps down to one FileError, so that one test body can check
// them all. A step that succeeds returns an error whose failed() is false.
FileError run(Step step, const QString &path)
{
    switch (step) {
    case Step::OpenRead:
        return SafeFile::openExisting(path, SafeFile::Access::Read).error();
    case Step::OpenAppend: {
        SafeFile file = SafeFile::openExisting(path, SafeFile::Access::Append);
        // Writing is tried as soon as the open succeeds. If a hostile entry were opened by
        // mistake, the bytes would reach it and could show up in the fingerprints.
        if (file.isOpen())
            file.write("written");
        return file.error();
    }
    case Step::CreateNew:
        return SafeFile::createNew(path).error();
    case Step::Replace:
        return replaceFile(path, "replaced");
    case Step::Remove:
        // The identity is taken right before the removal, so a refusal here comes from the kind of
        // the entry and not from a change in between.
        return removeFile(path, fileIdentity(path));
    case Step::ReadAll: {
        FileError error;
        // The limit of 1 << 20 bytes, 1 MiB, also gives the read an end if the source itself has
        // none.
        SafeFile::readAll(path, 1 << 20, &error);
        return error;
    }
    }
    return {};
}

FileError::Kind refusalFor(Entry entry)
{
    // A link is refused as a link whatever it points to: one to a folder gives Link, not Folder,
    // and one to a device gives Link, not NotAFile. The expected kind is the same for all steps,
    // so creating over such an entry does not report Exists.
    switch (entry) {
    case Entry::LinkToPrivateFile:
    case Entry::DanglingLink:
    case Entry::LinkToFolder:
    case Entry::LinkToDevZero:
        return FileError::Link;
    case Entry::Folder:
        return FileError::Folder;
    case Entry::Fifo:
    case Entry::Socket:
    case Entry::Device:
        return FileError::NotAFile;
    }
    return FileError::None;
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    // lstat looks at the entry itself and does not follow a link. The mask keeps the rights
    // together with the set-id and sticky bits; mode_t(-1) cannot equal any masked value, so a
    // failed call does not pass for real rights.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened from looking like an empty one in a
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each row, also when a check has failed and left the
    // function early. The data folder is a setting of the whole process and would otherwise reach
    // the next test.
    void cleanup() { setDataFolder({}); }

    void everyStepRefusesEveryHostileEntry_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("entry");
        for (Step step : {Step::OpenRead, Step::OpenAppend, Step::CreateNew, Step::Replace, Step::Remove, Step::ReadAll}) {
            for (Entry entry : hostile::allEntries())
                QTest::addRow("%s, %s", stepName(step), hostile::entryName(entry)) << int(step) << int(entry);
        }
    }

    void everyStepRefusesEveryHostileEntry()
    {
        QFETCH(int, step);
        QFETCH(int, entry);
        hostile::Folder folder;
        const QString path = folder.data(QStringLiteral("Anna.dat"));
        // Making a device node, for example, usually needs the super user. The row is then skipped
        // rather than counted as passed.
        if (!folder.plant(Entry(entry), path))
            QSKIP("this account cannot make such an entry");
        // Both fingerprints are taken after planting, so the entry belongs to the state that has
        // to stay as it is.
        const QByteArray outside = folder.outsideFingerprint();
        const QByteArray data = hostile::Folder::fingerprint(folder.data());

        FileError error;
        {
            // Opening a FIFO can wait for the other end without limit, so the step runs under the
            // watchdog. The inner block ends its life before the comparisons start.
            const hostile::Watchdog watchdog(QString::fromLatin1(QTest::currentDataTag()));
            error = run(Step(step), path);
        }
        QCOMPARE(error.kind, refusalFor(Entry(entry)));
        QCOMPARE(error.path, path);
        QVERIFY2(error.text().contains(path), qPrintable(error.text()));
        QCOMPARE(folder.outsideFingerprint(), outside);
        // The data folder must be unchanged too: the hostile entry is still there, even after
        // Replace and Remove, and no temporary file has been added.
        QCOMPARE(hostile::Folder::fingerprint(folder.data()), data);
        QVERIFY(!QFileInfo::exists(folder.outside(QStringLiteral("made-through-a-link"))));
    }

    // Below the data folder a sub-folder that is a link is refused by name, and nothing below it
    // is touched; the data folder itself may be reached through a link.
    void aSubFolderThatIsALinkIsNotFollowed_data()
    {
        QTest::addColumn<int>("step");
        for (Step step : {Step::OpenRead, Step::OpenAppend, Step::CreateNew, Step::Replace, Step::Remove})
            QTest::addRow("%s", stepName(step)) << int(step);
    }

    void aSubFolderThatIsALinkIsNotFollowed()
    {
        QFETCH(int, step);
        hostile::Folder folder;
        QVERIFY(folder.plant(Entry::LinkToFolder, folder.data(QStringLiteral("Raum 1"))));
        // A file of the requested name waits outside, so a step that did follow the link would
        // find something to open, change or remove.
        hostile::Folder::write(folder.outside(QStringLiteral("folder/Anna.dat")), "outside\r\n");
        const QString reached = folder.outside(QStringLiteral("reached"));
        // The data folder is set through this link. The test thus has one link on the way that
        // must be accepted and one, "Raum 1", that must be refused.
        QVERIFY(QFile::link(folder.data(), reached));
        setDataFolder(reached);
        // Taken after the link "reached" was made, since that link lies outside the data folder
        // and is part of the fingerprint.
        const QByteArray outside = folder.outsideFingerprint();

        const QString path = reached + QStringLiteral("/Raum 1/Anna.dat");
        const FileError error = run(Step(step), path);
        QCOMPARE(error.kind, FileError::Link);
        // The error names the sub-folder that is the link, not the file that was asked for.
        QCOMPARE(error.path, reached + QStringLiteral("/Raum 1"));
        QCOMPARE(folder.outsideFingerprint(), outside);

        // A real sub-folder is fine.
        QVERIFY(QDir().mkdir(folder.data(QStringLiteral("Raum 2"))));
        // Shows that the refusal above came from "Raum 1" and not from the link to the data
        // folder, which this path passes as well.
        QVERIFY(!SafeFile::createNew(reached + QStringLiteral("/Raum 2/Anna.dat")).error().failed());
    }

    void aFileWhereAFolderIsExpected()
    {
        hostile::Folder folder;
        hostile::Folder::write(folder.data(QStringLiteral("Raum 1")), "a file\r\n");
        setDataFolder(folder.data());
        const FileError error = SafeFile::createNew(folder.data(QStringLiteral("Raum 1/Anna.dat"))).error();
        QCOMPARE(error.kind, FileError::NotAFolder);
        // As with a linked sub-folder, the path in the error is the part of the way that is wrong,
        // not the file below it.
        QCOMPARE(error.path, folder.data(QStringLiteral("Raum 1")));
    }

    void ordinaryFiles()
    {
        hostile::Folder folder;
        const QString path = folder.data(QStringLiteral("Anna.dat"));
        // With a known umask the rights 0600 must come from createNew itself; a plain creation
        // with 0666 would end up as 0644 here.
        const mode_t umask = ::umask(022);

        SafeFile made = SafeFile::createNew(path);
        QVERIFY(made.isOpen());
        QCOMPARE(modeOf(path), mode_t(0600));
        QVERIFY(made.write("abc"));
        QCOMPARE(made.size(), qint64(3));
        // Asking for ten bytes from offset 1 of "abc" returns the two that exist. The cut to
        // length 1 then leaves "a", to which the appending below adds "bc".
        QCOMPARE(made.readAt(1, 10), QByteArray("bc"));
        QVERIFY(made.cut(1));
        QVERIFY(made.sync());
        QVERIFY(made.isStillAtPath());
        made.close();
        QCOMPARE(bytesOf(path), QByteArray("a"));
        // An ordinary file at the name is not emptied or opened; the attempt ends with Exists.
        QCOMPARE(SafeFile::createNew(path).error().kind, FileError::Exists);

        SafeFile appending = SafeFile::openExisting(path, SafeFile::Access::Append);
        QVERIFY(appending.isOpen());
        QVERIFY(appending.write("bc"));
        appending.close();
        QCOMPARE(SafeFile::readAll(path, 100), QByteArray("abc"));
        // A limit below the size gives the first bytes up to the limit.
        QCOMPARE(SafeFile::readAll(path, 2), QByteArray("ab"));

        // A replaced file keeps its rights; no file of a temporary name stays behind.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        // The file had been given 0640 before. That differs from the 0600 of a new file and from
        // the 0644 a plain creation would give, so the check below recognises rights that were
        // carried over.
        QVERIFY(!replaceFile(path, "new bytes").failed());
        QCOMPARE(bytesOf(path), QByteArray("new bytes"));
        QCOMPARE(modeOf(path), mode_t(0640));
        QVERIFY(!replaceFile(folder.data(QStringLiteral("optionen.cfg")), "12345678").failed());
        QCOMPARE(modeOf(folder.data(QStringLiteral("optionen.cfg"))), mode_t(0600));
        // Hidden entries are listed as well, because a leftover temporary file might have a name
        // starting with a dot.
        QCOMPARE(QDir(folder.data()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Anna.dat"), QStringLiteral("optionen.cfg")}));

        SafeFile open = SafeFile::openExisting(path, SafeFile::Access::Read);
        QVERIFY(QFile::rename(path, folder.data(QStringLiteral("moved.dat"))));
        // The handle stays open on the moved file, but its old path no longer leads to it.
        QVERIFY(!open.isStillAtPath());

        ::umask(umask);
    }

    // Removing checks that the entry is still the file that was asked about.
    void removeOnlyTheFileAskedAbout()
    {
        hostile::Folder folder;
        const QString path = folder.data(QStringLiteral("Anna.dat"));
        hostile::Folder::write(path, "first\r\n");
        const FileIdentity asked = fileIdentity(path);
        // The second file is made while the first still exists, so the two cannot share an inode
        // number. A file made after the removal might be given the freed number again.
        hostile::Folder::write(folder.data(QStringLiteral("other.dat")), "second\r\n");
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(folder.data(QStringLiteral("other.dat")), path));
        QCOMPARE(removeFile(path, asked).kind, FileError::Changed);
        QCOMPARE(bytesOf(path), QByteArray("second\r\n"));
        QVERIFY(!removeFile(path, fileIdentity(path)).failed());
        QVERIFY(!QFileInfo::exists(path));
        // With no entry at the path the answer is Missing, although the identity passed in is the
        // outdated one that gave Changed before.
        QCOMPARE(removeFile(path, asked).kind, FileError::Missing);
    }

    void removeAnEntryOnlyAsItWasSeen()
    {
        hostile::Folder folder;
        const QString path = folder.data(QStringLiteral("anna.dat.lock"));
        QVERIFY(folder.plant(Entry::Fifo, path));
        const EntryState seen = entryState(path);
        QCOMPARE(seen.type, EntryState::Other);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0); // changed since
        // chmod leaves the type and the inode as they were, so comparing those two alone would not
        // notice the change.
        QCOMPARE(removeEntry(path, seen).kind, FileError::Changed);
        // Unlike removeFile, which refuses a FIFO, removeEntry takes away whatever stands at the
        // name, as long as it is as it was seen.
        QVERIFY(!removeEntry(path, entryState(path)).failed());
        QCOMPARE(entryState(path).type, EntryState::None);

        const QString link = folder.data(QStringLiteral("Anna.dat.lock"));
        QVERIFY(folder.plant(Entry::LinkToPrivateFile, link));
        const QByteArray outside = folder.outsideFingerprint();
        // The link itself is removed; the file it points to stays as it was.
        QVERIFY(!removeEntry(link, entryState(link)).failed());
        QCOMPARE(folder.outsideFingerprint(), outside);
    }

    // A full disk half way: the old file stays, no temporary file stays, the failure says so.
    void aFailedReplaceLeavesTheOldFile()
    {
        hostile::Folder folder;
        const QString path = folder.data(QStringLiteral("optionen.cfg"));
        hostile::Folder::write(path, "old bytes");
        rlimit old{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
        rlimit limited = old;
        // Four of the eight bytes fit, so the write breaks off part way. Just the soft limit is
        // lowered, because a process may raise that again up to the hard limit without special
        // rights.
        limited.rlim_cur = 4;
        // By default this signal ends the process. When it is ignored, the write fails with EFBIG
        // instead. The limit holds for all files the process writes, so it is lifted right after
        // the one call.
        auto *oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
            QSKIP("cannot limit the file size");
        const FileError error = replaceFile(path, "eight by");
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(error.kind, FileError::Failed);
        QCOMPARE(error.code, EFBIG);
        QVERIFY(error.text().contains(path));
        QCOMPARE(bytesOf(path), QByteArray("old bytes"));
        QCOMPARE(QDir(folder.data()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("optionen.cfg")});
    }

    // In a practice folder a new file takes the folder's group and rights, set on the open file.
    void aNewFileFollowsThePracticeFolder()
    {
        if (::geteuid() != 0)
            QSKIP("giving a folder another group needs the super user");
        hostile::Folder folder;
        const QString practice = folder.data();
        // uid_t(-1) leaves the owner as it is; just the group changes.
        QVERIFY(::chown(QFile::encodeName(practice).constData(), uid_t(-1), 100) == 0);
        QVERIFY(::chmod(QFile::encodeName(practice).constData(), 02770) == 0);
        FileModes::setPracticeFolder(practice);
        QVERIFY(SafeFile::createNew(folder.data(QStringLiteral("Anna.dat"))).isOpen());
        QVERIFY(!replaceFile(folder.data(QStringLiteral("optionen.cfg")), "12345678").failed());
        FileModes::setPracticeFolder({});
        for (const QString &name : {QStringLiteral("Anna.dat"), QStringLiteral("optionen.cfg")}) {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(folder.data(name)).constData(), &st) == 0);
            QCOMPARE(st.st_gid, gid_t(100));
            // The folder's 02770 becomes 0660 on a file: read and write for owner and group,
            // without the execute and set-group bits. A created file and one made by replaceFile
            // get the same.
            QCOMPARE(st.st_mode & 07777, mode_t(0660));
        }
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safe_file.moc"
