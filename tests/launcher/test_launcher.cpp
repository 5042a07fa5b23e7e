// The launcher's window: geometry, captions, its picture, and which keys start the
// installer beside it (a real script that notes its own start) or close the window.
#include "SetupProgram.h"
#include "THaupt.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A folder holding a Setup_Tavok that appends "<argument count> <working folder>" to
// "started" beside itself each time it runs.
enum class Installer { Present, Missing, NotExecutable };

// Prepares the folder for one row: Missing leaves it empty, while NotExecutable and Present write
// the same script and differ only in the execute bit.
void makeInstaller(const QString &folder, Installer kind)
{
    if (kind == Installer::Missing)
        return;
    QFile script(folder + QStringLiteral("/Setup_Tavok"));
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write the installer script");
    // The script finds "started" through its own path but records the working folder it was given,
    // so a start from the wrong folder shows up as wrong text, not as a missing file. Appending
    // makes a second start add a second line, which fails the exact comparison in keys().
    script.write("#!/bin/sh\necho \"$# $PWD\" >> \"$(dirname \"$0\")/started\"\n");
    script.close();
    if (kind == Installer::Present)
        script.setPermissions(script.permissions() | QFile::ExeOwner);
}

// A file that does not exist yet reads as empty, so callers can poll this while the script is
// still running.
QByteArray started(const QString &folder)
{
    QFile file(folder + QStringLiteral("/started"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLauncher : public QObject {
    Q_OBJECT

private slots:
    void windowLayout()
    {
        // No key or button is pressed here, so the folder does not have to exist.
        launcher::THaupt window(QStringLiteral("/nowhere"));
        window.show();
        // The frame around the window is only dependable once it is on screen, and the centring
        // check below needs it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Tavok"));
        QCOMPARE(window.size(), QSize(503, 247));
        QCOMPARE(window.minimumSize(), QSize(503, 247));
        QCOMPARE(window.maximumSize(), QSize(503, 247));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.windowIcon().isNull());
        const QRect screen = window.screen()->availableGeometry();
        QCOMPARE(window.frameGeometry().center(), screen.center());

        auto *picture = window.findChild<QLabel *>(QStringLiteral("LMDImage1"));
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), QRect(2, 2, 500, 203));
        QCOMPARE(picture->pixmap().size(), QSize(500, 203));
        // The colour format is checked on the stored file because a pixmap may convert it. An
        // image that fails to load has an invalid format and fails here as well.
        const QImage stored(QStringLiteral(":/launcher/banner.png"));
        QCOMPARE(stored.format(), QImage::Format_Indexed8);
        QVERIFY(stored.colorCount() <= 256);

        auto *install = window.findChild<QPushButton *>(QStringLiteral("InstallButton"));
        auto *ende = window.findChild<QPushButton *>(QStringLiteral("EndeButton"));
        QVERIFY(install && ende);
        QCOMPARE(install->geometry(), QRect(138, 216, 80, 25));
        QCOMPARE(ende->geometry(), QRect(285, 216, 80, 25));
        QCOMPARE(install->text(), QStringLiteral("&Installieren"));
        QCOMPARE(ende->text(), QStringLiteral("&Beenden"));
        QVERIFY(install->isDefault());
        QVERIFY(!ende->isDefault());
    }

    void keys_data()
    {
        // Rows must stream their values in this column order and with exactly these types, hence
        // the casts to int and KeyboardModifiers in them.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("installer");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("closes");

        const int present = int(Installer::Present);
        QTest::newRow("Enter starts the installer") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << present << true << true;
        QTest::newRow("keypad Enter too") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << present << true << true;
        QTest::newRow("Alt+I starts the installer") << int(Qt::Key_I) << Qt::KeyboardModifiers(Qt::AltModifier) << present << true << true;
        // The installer is present and executable here, so the absence of a start is down to the
        // key alone.
        QTest::newRow("Alt+B only closes") << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::AltModifier) << present << false << true;
        QTest::newRow("Escape does nothing") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << present << false << false;
        QTest::newRow("no installer: closes all the same")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers() << int(Installer::Missing) << false << true;
        QTest::newRow("installer not executable: closes all the same")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers() << int(Installer::NotExecutable) << false << true;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, installer);
        QFETCH(bool, starts);
        QFETCH(bool, closes);

        // Each row gets a fresh folder, so no "started" file carries over. Declared before the
        // window, it is removed only after the window is destroyed.
        QTemporaryDir folder;
        makeInstaller(folder.path(), Installer(installer));
        launcher::THaupt window(folder.path());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key(key), modifiers);
        // The script runs as a separate process, so its note is polled for. For a folder /tmp/x
        // the expected text is "0 /tmp/x" and a newline.
        if (starts) {
            // No arguments, started in the launcher's own folder.
            QTRY_COMPARE(started(folder.path()), "0 " + folder.path().toLocal8Bit() + '\n');
        } else {
            QTest::qWait(300); // time enough for a started script to write
            QCOMPARE(started(folder.path()), QByteArray());
        }
        // Visibility stands for closing: the Escape row expects the window still shown, the others
        // expect it hidden.
        QCOMPARE(window.isVisible(), !closes);
    }

    void installerBesideTheLauncher_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("program");
        QTest::newRow("folder") << QStringLiteral("/media/cd") << QStringLiteral("/media/cd/Setup_Tavok");
        QTest::newRow("folder with slash") << QStringLiteral("/media/cd/") << QStringLiteral("/media/cd/Setup_Tavok");
        // A bare program name would be looked up in PATH; the leading "./" ties it to the current
        // folder.
        QTest::newRow("no folder: the current one, not PATH") << QString() << QStringLiteral("./Setup_Tavok");
    }

    void installerBesideTheLauncher()
    {
        QFETCH(QString, folder);
        QFETCH(QString, program);
        QCOMPARE(setupProgramFor(folder), program);
    }
};

// The moc include after this is needed because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
