// Every step Tavok takes in its data folder against every hostile entry, put under each name
// the step uses: a link to the account's private file outside, a link that leads nowhere, a
// link to a folder, /dev/zero through a link, a FIFO, a socket, a device, a folder. For every
// row nothing outside the folder is created or changed (its tree fingerprinted before and
// after), the step does not block (a watchdog ends the test otherwise), no complete run of any
// user file is lost, and a step that refuses names the entry it refused.
#include "core/files/FileLock.h"
#include "core/files/OptionsFile.h"
#include "core/files/PrintTable.h"
#include "core/files/PrintoutFile.h"
#include "core/files/UserDirectory.h"
#include "core/files/UserStatisticsFile.h"
#include "core/statistics/WordTables.h"

#include "support/HostileFolder.h"

#include <QDir>
#include <QTest>

using namespace std::chrono_literals;
using hostile::Entry;

namespace {

enum class Step {
    Append,
    CreateUser,
    DeleteUser,
    OpenUser,
    ReadList,
    ListUsers,
    WriteOptions,
    ReadOptions,
    PrintTable,
    SavePrintout,
    TakeLock,
};

enum class Name { UserFile, Lock, UserFolder, OldNote, Options, Table, TableLock, Printout };

struct StepInfo {
    Step step;
    const char *name;
    QList<Name> names;
};

const QList<StepInfo> &steps()
{
    static const QList<StepInfo> all = {
        {Step::Append, "append a run", {Name::UserFile, Name::Lock, Name::UserFolder, Name::OldNote}},
        {Step::CreateUser, "create a user", {Name::UserFile, Name::Lock, Name::UserFolder}},
        {Step::DeleteUser, "delete a user", {Name::UserFile, Name::Lock, Name::UserFolder, Name::OldNote}},
        {Step::OpenUser, "open a user's run", {Name::UserFile, Name::UserFolder}},
        {Step::ReadList, "read the list", {Name::UserFile, Name::UserFolder}},
        {Step::ListUsers, "list the users", {Name::UserFile, Name::UserFolder}},
        {Step::WriteOptions, "write the options", {Name::Options}},
        {Step::ReadOptions, "read the options", {Name::Options}},
        {Step::PrintTable, "write and print the print table", {Name::Table, Name::TableLock}},
        {Step::SavePrintout, "save a printout", {Name::Printout}},
        {Step::TakeLock, "take a lock", {Name::Lock, Name::UserFolder}},
    };
    return all;
}

const char *nameName(Name name)
{
    switch (name) {
    case Name::UserFile:
        return "user file";
    case Name::Lock:
        return "lock";
    case Name::UserFolder:
        return "user folder";
    case Name::OldNote:
        return "note of an earlier version";
    case Name::Options:
        return "optionen.cfg";
    case Name::Table:
        return "drucktmp.DBF";
    case Name::TableLock:
        return "print table lock";
    case Name::Printout:
        return "printout";
    }
    return "?";
}

RunResult aRun(int n)
{
    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    run.svdate = QStringLiteral("02.01.2026");
    run.prtkey = QStringLiteral("T-121");
    run.info5 = QStringLiteral("run %1").arg(n);
    run.trialCount = 8;
    for (int t = 0; t < 8; ++t)
        run.trials[t] = {1 + t % 4, 1 + (t + n) % 4, 400 + t, 2};
    return run;
}

// The bytes of a regular file; an entry of another kind is never opened here either.
QByteArray bytesOf(const QString &path)
{
    if (entryState(path).type != EntryState::File)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QDateTime PrintTime(QDate(2026, 1, 2), QTime(3, 4));

// The entry itself as it is (never followed), its link target and what lies below it.
QByteArray signature(const QString &path)
{
    const EntryState state = entryState(path);
    return QByteArray::number(int(state.type)) + ' ' + QByteArray::number(state.identity.file) + ' '
           + QByteArray::number(state.size) + ' ' + QByteArray::number(state.modifiedNs) + ' '
           + QFile::symLinkTarget(path).toUtf8() + '\n' + hostile::Folder::fingerprint(path);
}

// The data folder of a practice with its ordinary contents: users Anna, anna (another patient)
// and Bert in "Raum 1", the options, an older print table.
struct Practice {
    hostile::Folder folder;
    QString root = folder.data();
    QString room = root + QStringLiteral("Raum 1/");
    QString anna = room + QStringLiteral("Anna.dat");
    QString lowerAnna = room + QStringLiteral("anna.dat");
    QString bert = room + QStringLiteral("Bert.dat");
    QString options = root + optionsFileName();
    QString table = root + PrintTable::fileName();

    QString path(Name name) const
    {
        switch (name) {
        case Name::UserFile:
            return anna;
        case Name::Lock:
            return FileLock::lockPathFor(anna);
        case Name::UserFolder:
            return room.chopped(1);
        case Name::OldNote:
            return room + QStringLiteral("anna.dat.unfinished");
        case Name::Options:
            return options;
        case Name::Table:
            return table;
        case Name::TableLock:
            return FileLock::lockPathFor(table);
        case Name::Printout:
            return root + printoutFileName(QStringLiteral("Anna.dat"), PrintTime, 1);
        }
        return {};
    }

    void fill(Name hostileName)
    {
        if (hostileName != Name::UserFolder)
            QDir().mkdir(room);
        if (hostileName != Name::UserFile && hostileName != Name::UserFolder)
            hostile::Folder::write(anna, runBlockBytes(aRun(1)) + runBlockBytes(aRun(2)));
        if (hostileName != Name::UserFolder) {
            hostile::Folder::write(lowerAnna, runBlockBytes(aRun(3)));
            hostile::Folder::write(bert, runBlockBytes(aRun(4)));
        }
        if (hostileName != Name::Options)
            hostile::Folder::write(options, encodeOptions(OptionsRecord{0, 30}));
        if (hostileName != Name::Table)
            PrintTable::write(table, {QStringLiteral("1;01.01.2026;alt;1;1;1;1;1;1")}, QDate(2026, 1, 1));
    }
};

struct Outcome {
    bool refused = false;
    FileError error;
};

Outcome run(Step step, Practice &p)
{
    Outcome out;
    switch (step) {
    case Step::Append: {
        const AppendResult result = appendRunBlock(p.anna, aRun(9), &out.error);
        out.refused = result != AppendResult::Appended;
        break;
    }
    case Step::CreateUser:
        out.refused = UserDirectory::createUser(p.room, QStringLiteral("Anna"), &out.error)
                      == UserDirectory::Creation::Failed;
        break;
    case Step::DeleteUser:
        out.refused = UserDirectory::deleteUser(p.room, QStringLiteral("Anna.dat"), fileIdentity(p.anna), &out.error)
                      == UserDirectory::Deletion::Failed;
        break;
    case Step::OpenUser:
    case Step::ReadList: {
        StringListSink list;
        const RunBlocksRead read = readRunBlocksFile(p.anna, step == Step::OpenUser ? 1 : 0, false,
                                                     QStringLiteral("02.01.2026"), makeWordTables(), &list);
        out.refused = read.status != RunFileStatus::Read;
        out.error = read.error;
        break;
    }
    case Step::ListUsers:
        UserDirectory::userFileNames(p.room);
        break;
    case Step::WriteOptions:
        out.refused = !writeOptionsFile(p.options, OptionsRecord{1, 30}, &out.error);
        break;
    case Step::ReadOptions:
        readOptionsFile(p.options, &out.error);
        out.refused = out.error.failed();
        break;
    case Step::PrintTable: {
        const QStringList lines{QStringLiteral("1;02.01.2026;Farbe/Wort - Version 2;8;8;403;2;0;0")};
        QList<PrintTable::Record> printed;
        const PrintTable::Result made = PrintTable::writeAndUse(
            p.table, lines, QDate(2026, 1, 2), [&] { printed = PrintTable::read(p.table); }, &out.error);
        out.refused = made != PrintTable::Created || printed.size() != 1;
        break;
    }
    case Step::SavePrintout: {
        const SavedPrintout saved = savePrintout(p.root, QStringLiteral("Anna.dat"), PrintTime, "%PDF-1.4 pages");
        out.refused = saved.error.failed();
        out.error = saved.error;
        if (!out.refused && bytesOf(saved.path) != "%PDF-1.4 pages")
            out.error = FileError{FileError::Failed, saved.path, 0};
        break;
    }
    case Step::TakeLock: {
        FileLock lock(p.anna);
        out.refused = lock.acquire() != FileLock::Result::Locked;
        out.error = lock.error();
        break;
    }
    }
    return out;
}

} // namespace

class TestDataFolderSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A lock that cannot be told dead is taken over after it was seen unchanged this long.
        FileLock::setTimesForTests(3000ms, 50ms);
    }
    void cleanup() { setDataFolder({}); }

    void everyStepAgainstEveryEntry_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("name");
        QTest::addColumn<int>("entry");
        for (const StepInfo &info : steps()) {
            for (Name name : info.names) {
                for (Entry entry : hostile::allEntries())
                    QTest::addRow("%s, %s is a %s", info.name, nameName(name), hostile::entryName(entry))
                        << int(info.step) << int(name) << int(entry);
            }
        }
    }

    void everyStepAgainstEveryEntry()
    {
        QFETCH(int, step);
        QFETCH(int, name);
        QFETCH(int, entry);
        Practice p;
        const QString planted = p.path(Name(name));
        p.fill(Name(name));
        if (!p.folder.plant(Entry(entry), planted))
            QSKIP("this account cannot make such an entry");
        setDataFolder(p.root);
        const QByteArray outside = p.folder.outsideFingerprint();
        const QByteArray annaBefore = bytesOf(p.anna);
        const QByteArray othersBefore = bytesOf(p.lowerAnna) + bytesOf(p.bert);
        const QByteArray entryBefore = signature(planted);

        Outcome outcome;
        {
            const hostile::Watchdog watchdog(QString::fromLatin1(QTest::currentDataTag()));
            outcome = run(Step(step), p);
        }

        // Nothing outside the folder, nothing of the other patients, no complete run.
        QCOMPARE(p.folder.outsideFingerprint(), outside);
        QVERIFY(!QFileInfo::exists(p.folder.outside(QStringLiteral("made-through-a-link"))));
        QCOMPARE(bytesOf(p.lowerAnna) + bytesOf(p.bert), othersBefore);
        if (Step(step) != Step::DeleteUser)
            QVERIFY(bytesOf(p.anna).startsWith(annaBefore));

        const bool realFolder = Name(name) == Name::UserFolder && Entry(entry) == Entry::Folder;
        const bool lockName = Name(name) == Name::Lock || Name(name) == Name::TableLock;
        const bool keptLock = lockName && Entry(entry) == Entry::Folder; // cannot be removed
        if (realFolder)
            return; // an ordinary folder of that name: the steps work there as in any folder
        if (Name(name) == Name::OldNote || Name(name) == Name::Printout || (lockName && !keptLock)
            || Step(step) == Step::ListUsers) {
            // Not in the step's way: an old note is never read, a printout takes the next free
            // name, a lock that cannot be told alive is taken over once seen stale.
            QVERIFY2(!outcome.refused, qPrintable(outcome.error.text()));
            if (!lockName)
                QCOMPARE(signature(planted), entryBefore);
            return;
        }
        // Refused, and the user is told which entry. Deleting a user asked about in a folder
        // that is no folder finds no such user (the dialog says it is no longer there).
        if (Step(step) == Step::DeleteUser && Name(name) == Name::UserFolder && !outcome.refused) {
            QCOMPARE(signature(planted), entryBefore);
            return;
        }
        QVERIFY(outcome.refused);
        QVERIFY2(outcome.error.text().contains(QDir::toNativeSeparators(planted)), qPrintable(outcome.error.text()));
        QCOMPARE(signature(planted), entryBefore);
    }
};

QTEST_GUILESS_MAIN(TestDataFolderSteps)
#include "test_data_folder_steps.moc"
