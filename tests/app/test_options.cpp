// The options file optionen.cfg: reading with defaults, exact bytes written, safe replacement.
#include "support/ProgramFixture.h"

#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/files/OptionsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Takes ints so that values such as 0xFF can be listed without a narrowing error; each is stored
// as one byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Replaces the whole content of the file. QVERIFY and QCOMPARE return from the function they stand
// in, so a failure here is recorded but the calling test goes on.
void writeRaw(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

// A file that can't be opened gives an empty array, which then fails the comparison with the
// expected bytes.
QByteArray readRaw(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Writes as an ordinary user even when the tests run as root, who may write anywhere.
bool writeWithoutPrivileges(const QString &path, const OptionsRecord &options)
{
    if (geteuid() != 0)
        return writeOptionsFile(path, options);
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, because after setuid the process no longer has the right to
        // change it.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        // _exit skips the destructors and exit handlers the child has inherited, which would
        // otherwise run a second time next to those of the parent.
        _exit(writeOptionsFile(path, options) ? 0 : 1);
    }
    int status = 0;
    // Waits for the child, so the caller looks at the folder only after the write attempt is over.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// Tests the plain functions readOptionsFile and writeOptionsFile with a path of their own, and
// LoadOptionen and SaveOptionen through the program state, which m_program resets first. The files
// lie in a QTemporaryDir that is removed when the test function returns.
class TestOptions : public QObject {
    Q_OBJECT
    ProgramFixture m_program;

private slots:
    // The file holds two signed 32-bit numbers, lowest byte first: useJoystick, then reserved.
    // Fewer than 8 bytes give the defaults 1 and 30 for both, and bytes after the eighth are
    // ignored.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty with missing=true: no file
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("useJoystick");
        QTest::addColumn<int>("reserved");

        QTest::newRow("missing file") << QByteArray() << true << 1 << 30;
        QTest::newRow("empty file") << QByteArray() << false << 1 << 30;
        QTest::newRow("4 bytes") << bytes({0, 0, 0, 0}) << false << 1 << 30;
        // One byte short: the first number is complete and 0, yet 1 is expected, so a partly read
        // record must not be used.
        QTest::newRow("7 bytes") << bytes({0, 0, 0, 0, 5, 0, 0}) << false << 1 << 30;
        QTest::newRow("keyboard only") << bytes({0, 0, 0, 0, 0x1E, 0, 0, 0}) << false << 0 << 30;
        QTest::newRow("reserved as stored") << bytes({1, 0, 0, 0, 0x78, 0x56, 0x34, 0x12}) << false << 1
                                            << 0x12345678;
        // Values outside 0 and 1 come back as stored: FF FF FF FF is -1 and FE FF FF FF is -2.
        QTest::newRow("negative values") << bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}) << false << -1
                                         << -2;
        QTest::newRow("longer file, first 8 bytes") << bytes({0, 0, 0, 0, 7, 0, 0, 0, 9, 9, 9, 9}) << false << 0
                                                    << 7;
    }

    void reading()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, missing);
        QFETCH(int, useJoystick);
        QFETCH(int, reserved);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("optionen.cfg"));
        if (!missing)
            writeRaw(path, content);
        const OptionsRecord got = readOptionsFile(path);
        QCOMPARE(got.useJoystick, useJoystick);
        QCOMPARE(got.reserved, reserved);
    }

    void aFolderInPlaceOfTheFileGivesDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("optionen.cfg"));
        QVERIFY(QDir().mkdir(path));
        QCOMPARE(readOptionsFile(path), OptionsRecord{});
    }

    void writtenBytes_data()
    {
        QTest::addColumn<int>("useJoystick");
        QTest::addColumn<int>("reserved");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("defaults") << 1 << 30 << bytes({0x01, 0, 0, 0, 0x1E, 0, 0, 0});
        QTest::newRow("keyboard only") << 0 << 30 << bytes({0, 0, 0, 0, 0x1E, 0, 0, 0});
        QTest::newRow("little-endian reserved") << 0 << 0x12345678 << bytes({0, 0, 0, 0, 0x78, 0x56, 0x34, 0x12});
        QTest::newRow("negative") << -1 << -2 << bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF});
    }

    void writtenBytes()
    {
        QFETCH(int, useJoystick);
        QFETCH(int, reserved);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("optionen.cfg"));
        // Whatever was there before, the file ends up as exactly these 8 bytes.
        writeRaw(path, QByteArray(20, 'x'));
        // The 20 bytes written before are longer than a record, so a write that failed to shorten
        // the file would leave some of them behind the eighth byte.
        QVERIFY(writeOptionsFile(path, OptionsRecord{useJoystick, reserved}));
        QCOMPARE(readRaw(path), expected);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(readOptionsFile(path), (OptionsRecord{useJoystick, reserved}));
    }

    // Start and end of the program: LoadOptionen at start, SaveOptionen when it closes.
    void programStartAndEnd_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<int>("chosenJoystick"); // -100: left as read
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("first start, no file") << QByteArray() << -100 << bytes({1, 0, 0, 0, 0x1E, 0, 0, 0});
        QTest::newRow("4-byte file rewritten as 8") << bytes({0, 0, 0, 0}) << -100
                                                    << bytes({1, 0, 0, 0, 0x1E, 0, 0, 0});
        // The program has to carry the reserved number through unchanged: 0x2A is read and written
        // back although only the joystick choice was altered.
        QTest::newRow("reserved kept when the choice changes") << bytes({1, 0, 0, 0, 0x2A, 0, 0, 0}) << 0
                                                               << bytes({0, 0, 0, 0, 0x2A, 0, 0, 0});
        QTest::newRow("longer file cut to 8") << bytes({0, 0, 0, 0, 5, 0, 0, 0, 1, 2, 3}) << -100
                                              << bytes({0, 0, 0, 0, 5, 0, 0, 0});
    }

    void programStartAndEnd()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, chosenJoystick);
        QFETCH(QByteArray, after);

        QTemporaryDir dir;
        // BasisPfad is joined to file names without a separator, so it must end in a slash.
        const QString basis = dir.path() + QLatin1Char('/');
        if (!before.isNull())
            writeRaw(basis + QStringLiteral("optionen.cfg"), before);
        ProgramState &state = m_program.reset();
        state.env.BasisPfad = basis;
        // Neither the defaults nor a value in the rows, so a LoadOptionen that left the old state
        // alone would show up as 7 in the written file.
        state.options = OptionsRecord{7, 7};
        LoadOptionen();
        if (chosenJoystick != -100)
            state.options.useJoystick = chosenJoystick;
        SaveOptionen();
        QCOMPARE(readRaw(basis + QStringLiteral("optionen.cfg")), after);
        // Nothing else is left in the folder (no temporary file).
        QCOMPARE(QDir(basis).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("optionen.cfg")});
    }

    void unwritableFolderKeepsTheOldFile()
    {
        QTemporaryDir dir;
        // The test folder must be reachable for the unprivileged writer; only Daten is closed.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                      | QFileDevice::ExeOther));
        const QString folder = dir.filePath(QStringLiteral("Daten"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/optionen.cfg");
        const QByteArray old = bytes({0, 0, 0, 0, 0x2A, 0, 0, 0});
        writeRaw(path, old);
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
        // The file itself is writable for everyone and only its folder is closed. A write straight
        // into the file would therefore succeed and change the old bytes, while a replacement
        // through a new file in the folder must fail.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);

        const bool written = writeWithoutPrivileges(path, OptionsRecord{1, 30});
        // Opened again before the checks, since a failing check leaves the function at once and
        // the temporary folder could then not be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(readRaw(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("optionen.cfg")});
    }

    void missingFolderIsIgnored()
    {
        QTemporaryDir dir;
        // The reset comes first and the path after it, as the reset prepares the state that
        // SaveOptionen reads.
        m_program.reset().env.BasisPfad = dir.filePath(QStringLiteral("fehlt/"));
        SaveOptionen(); // no crash, nothing created
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("fehlt"))));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
