// Program-wide rules: errors in event handlers are dropped, one running copy, the deactivation guard.
#include "core/startup/CommandLine.h"
#include "gui/main/DeactivationGuard.h"
#include "core/startup/DisplayMode.h"
#include "gui/main/SingleInstance.h"
#include "gui/main/TavokApplication.h"
#include "gui/common/SystemMessage.h"
#include "support/LeakCheckPause.h"

#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstring>
#include <memory>
#include <vector>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Thrown { StdError, Int };

// A window whose handlers throw while `armed` is set; `reached` counts the handler code
// that runs after the throw point, `handled` the events handled without a throw.
class ThrowingWidget : public QWidget {
public:
    bool armed = true;
    Thrown what = Thrown::StdError;
    int handled = 0;
    int reached = 0;

    // A slot, called through a queued connection.
    void slot() { step(); }

    void fail()
    {
        if (what == Thrown::Int)
            throw 42;
        throw std::runtime_error("handler failed");
    }

protected:
    void keyPressEvent(QKeyEvent *) override { step(); }
    void mousePressEvent(QMouseEvent *) override { step(); }
    void customEvent(QEvent *) override { step(); }
    void timerEvent(QTimerEvent *e) override
    {
        killTimer(e->timerId());
        step();
    }

public:
    void step()
    {
        if (armed) {
            armed = false;
            fail();
            ++reached;
        }
        ++handled;
    }
};

enum class Source { KeyPress, MousePress, PostedEvent, Timer, SentEvent, QueuedSlot };

void deliver(ThrowingWidget &w, Source source)
{
    switch (source) {
    case Source::KeyPress: QTest::keyClick(w.windowHandle(), Qt::Key_A); break;
    case Source::MousePress: QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10)); break;
    case Source::PostedEvent: QCoreApplication::postEvent(&w, new QEvent(QEvent::User)); break;
    case Source::Timer: w.startTimer(0); break;
    case Source::SentEvent: {
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&w, &e);
        break;
    }
    case Source::QueuedSlot:
        QMetaObject::invokeMethod(&w, [&w] { w.slot(); }, Qt::QueuedConnection);
        break;
    }
}

// A long-lived window whose creation fails half-way.
class FailingWindow : public QWidget {
public:
    explicit FailingWindow(Thrown what)
    {
        setObjectName(QStringLiteral("FailingWindow"));
        if (what == Thrown::Int)
            throw 42;
        throw std::runtime_error("window could not be built");
    }
};

TavokApplication *tavokApp()
{
    return static_cast<TavokApplication *>(QCoreApplication::instance());
}

} // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(Thrown)

class TestAppControl : public QObject {
    Q_OBJECT
private slots:
    void errorInHandlerIsDropped_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<Thrown>("what");
        QTest::newRow("key press, std exception") << Source::KeyPress << Thrown::StdError;
        QTest::newRow("mouse press, std exception") << Source::MousePress << Thrown::StdError;
        QTest::newRow("posted event, std exception") << Source::PostedEvent << Thrown::StdError;
        QTest::newRow("timer, std exception") << Source::Timer << Thrown::StdError;
        QTest::newRow("sent event, std exception") << Source::SentEvent << Thrown::StdError;
        QTest::newRow("queued slot, std exception") << Source::QueuedSlot << Thrown::StdError;
        QTest::newRow("key press, not an exception class") << Source::KeyPress << Thrown::Int;
        QTest::newRow("timer, not an exception class") << Source::Timer << Thrown::Int;
    }

    void errorInHandlerIsDropped()
    {
        QFETCH(Source, source);
        QFETCH(Thrown, what);
        // Nothing is written about it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // What Qt held while the error passed through it stays lost (a mouse press leaves its
        // copy of the event and pointers to the window).
        const LeakCheckPause qtFramesLoseWhatTheyHeld;

        ThrowingWidget w;
        w.what = what;
        w.resize(100, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int droppedBefore = tavokApp()->droppedErrors();

        deliver(w, source);
        QTRY_COMPARE(tavokApp()->droppedErrors(), droppedBefore + 1);
        QCOMPARE(w.reached, 0); // the handler ended at the throw

        // The event loop goes on: later events of every kind are handled.
        bool timerRan = false;
        QTimer::singleShot(0, &w, [&] { timerRan = true; });
        deliver(w, source);
        QTRY_COMPARE(w.handled, 1);
        QTRY_VERIFY(timerRan);
        QCOMPARE(tavokApp()->droppedErrors(), droppedBefore + 1);

        // No window was opened to tell about it.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(top == &w || !top->isVisible());
    }

    void secondCopyIsRefusedAndRaisesTheFirst()
    {
        QTemporaryDir dir;
        SingleInstance first(QStringLiteral("Tavok"), dir.path());
        QVERIFY(first.acquire());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);

        SingleInstance second(QStringLiteral("Tavok"), dir.path());
        QVERIFY(!second.acquire());
        QVERIFY(raised.wait(2000) || raised.count() == 1);
        QCOMPARE(raised.count(), 1);

        // Another program name is another mark.
        SingleInstance other(QStringLiteral("TavokAutostart"), dir.path());
        QVERIFY(other.acquire());
    }

    void markIsFreeAfterTheFirstEnds()
    {
        QTemporaryDir dir;
        {
            SingleInstance first(QStringLiteral("Tavok"), dir.path());
            QVERIFY(first.acquire());
        }
        SingleInstance next(QStringLiteral("Tavok"), dir.path());
        QVERIFY(next.acquire());
    }

    void crashedCopyDoesNotBlock()
    {
        QTemporaryDir dir;
        const pid_t child = fork();
        if (child == 0) {
            SingleInstance crashed(QStringLiteral("Tavok"), dir.path());
            if (!crashed.acquire())
                _exit(3);
            raise(SIGKILL); // leaves its lock and its socket behind
            _exit(4);
        }
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Tavok.lock"))));

        SingleInstance next(QStringLiteral("Tavok"), dir.path());
        QVERIFY(next.acquire());
        // And the new holder is the one that is found by a further start.
        QSignalSpy raised(&next, &SingleInstance::activationRequested);
        SingleInstance third(QStringLiteral("Tavok"), dir.path());
        QVERIFY(!third.acquire());
        QVERIFY(raised.wait(2000) || raised.count() == 1);
    }

    // Whatever another program of the account sends to the running copy's meeting point, only
    // a whole request raises it, once; a stranger that stays silent or floods it blocks nobody.
    void strangersAtTheMark_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("staysConnected");
        QTest::addColumn<int>("raises");
        QTest::newRow("nothing, then leaves") << QList<QByteArray>{} << false << 0;
        QTest::newRow("silent, stays") << QList<QByteArray>{} << true << 0;
        QTest::newRow("another word") << QList<QByteArray>{"hello\n"} << false << 0;
        QTest::newRow("no line end") << QList<QByteArray>{"activate"} << false << 0;
        QTest::newRow("a flood") << QList<QByteArray>{QByteArray(100000, 'a')} << true << 0;
        QTest::newRow("request in two pieces") << QList<QByteArray>{"acti", "vate\n"} << true << 1;
        QTest::newRow("two requests at once") << QList<QByteArray>{"activate\nactivate\n"} << false << 1;
    }

    void strangersAtTheMark()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, staysConnected);
        QFETCH(int, raises);
        QTemporaryDir dir;
        SingleInstance first(QStringLiteral("Tavok"), dir.path());
        QVERIFY(first.acquire());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);

        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("Tavok.instance")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int stranger = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        QVERIFY(stranger >= 0);
        QCOMPARE(::connect(stranger, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        for (const QByteArray &piece : pieces) {
            (void)::send(stranger, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL);
            QTest::qWait(50);
        }
        if (!staysConnected)
            ::close(stranger);
        QTest::qWait(200);
        QCOMPARE(int(raised.count()), raises);

        // A real second start is still heard.
        SingleInstance second(QStringLiteral("Tavok"), dir.path());
        QVERIFY(!second.acquire());
        QTRY_COMPARE(int(raised.count()), raises + 1);
        if (staysConnected)
            ::close(stranger);
    }

    // Many strangers holding connections open take only a few files of the running copy and
    // only for a moment: a real second start is heard soon after.
    void crowdAtTheMark()
    {
        QTemporaryDir dir;
        SingleInstance first(QStringLiteral("Tavok"), dir.path());
        QVERIFY(first.acquire());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);
        const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(); };
        const qsizetype before = openFiles();

        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("Tavok.instance")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        constexpr int Strangers = 200;
        std::vector<int> strangers;
        for (int i = 0; i < Strangers; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            QVERIFY(fd >= 0);
            (void)::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
            strangers.push_back(fd);
            if (i % 20 == 0)
                QTest::qWait(5);
        }
        QTest::qWait(300);
        QVERIFY2(openFiles() <= before + Strangers + 16, qPrintable(QString::number(openFiles() - before - Strangers)));

        SingleInstance second(QStringLiteral("Tavok"), dir.path());
        QVERIFY(!second.acquire());
        if (raised.count() == 0) {
            // Turned away while the strangers held every place: a further start once they were dropped.
            QTest::qWait(2500);
            SingleInstance third(QStringLiteral("Tavok"), dir.path());
            QVERIFY(!third.acquire());
        }
        QTRY_VERIFY_WITH_TIMEOUT(raised.count() >= 1, 5000);
        for (const int fd : strangers)
            ::close(fd);
    }

    // Something else at the mark's name (put there by another program or account of this
    // computer) is never followed, never waited on and never changed: the program runs.
    void foreignEntryAtTheMark_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("link to a file elsewhere") << QStringLiteral("link");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("fifo") << QStringLiteral("fifo");
    }

    void foreignEntryAtTheMark()
    {
        QFETCH(QString, entry);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString mark = dir.filePath(QStringLiteral("Tavok.lock"));
        const QString target = elsewhere.filePath(QStringLiteral("private"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
        file.close();
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (entry == QLatin1String("link"))
            QVERIFY(QFile::link(target, mark));
        else if (entry == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(mark));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(mark).constData(), 0600), 0);

        SingleInstance first(QStringLiteral("Tavok"), dir.path());
        QVERIFY(first.acquire());
        QFile check(target);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("kept\n"));
        QCOMPARE(QFileInfo(target).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    }

    void bringToFrontRestoresAMinimisedWindow()
    {
        QWidget w;
        w.resize(200, 100);
        w.showMinimized();
        QTRY_VERIFY(w.isMinimized());
        bringToFront(&w);
        QTRY_VERIFY(!w.isMinimized());
        QVERIFY(w.isVisible());
    }

    // A second start brings forward the program's top-most open window: the modal window
    // opened last (a message box over the run screen, the run screen, a dialog), else the
    // main window. Raised over a run, the main window would hide what the keys still answer.
    void secondStartFindsTheTopMostOpenWindow()
    {
        QWidget mainWindow;
        mainWindow.resize(200, 100);
        mainWindow.show();
        QCOMPARE(frontWindow(&mainWindow), &mainWindow);
        QDialog run(&mainWindow);
        run.setObjectName(QStringLiteral("run"));
        run.setModal(true);
        run.show();
        QCOMPARE(frontWindow(&mainWindow), &run);
        QDialog box(&run);
        box.setModal(true);
        box.show();
        QCOMPARE(frontWindow(&mainWindow), &box);
        box.hide();
        QCOMPARE(frontWindow(&mainWindow), &run);
        bringProgramToFront(&mainWindow);
        QTRY_COMPARE(QApplication::activeWindow(), &run);
        run.hide();
        QCOMPARE(frontWindow(&mainWindow), &mainWindow);
    }

    void deactivationGuard_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("ends");
        QTest::newRow("full screen, minimised, inactive") << true << true << false << true;
        QTest::newRow("full screen, minimised, active") << true << true << true << false;
        QTest::newRow("full screen, not minimised") << true << false << false << false;
        QTest::newRow("windowed, minimised") << false << true << false << false;
    }

    void deactivationGuard()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, minimised);
        QFETCH(bool, active);
        QFETCH(bool, ends);

        QWidget mainWindow;
        mainWindow.resize(200, 100);
        mainWindow.show();
        DeactivationGuard guard(&mainWindow, fullScreen);
        QStringList notices;
        int ended = 0;
        guard.showNotice = [&](const QString &text) { notices << text; };
        guard.endProgram = [&] { ++ended; };

        if (active) {
            mainWindow.activateWindow();
            QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        }
        if (minimised) {
            // The window may be minimised before or after the program loses activation.
            mainWindow.setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY(mainWindow.isMinimized());
        }
        guard.applicationStateChanged(active ? Qt::ApplicationActive : Qt::ApplicationInactive);
        QCOMPARE(ended, ends ? 1 : 0);
        QCOMPARE(notices, ends ? QStringList{DeactivationGuard::noticeText()} : QStringList{});
        if (ends) {
            // Once is enough.
            guard.applicationStateChanged(Qt::ApplicationInactive);
            QCOMPARE(ended, 1);
        }
    }

    // Start-up creates its windows one after another under the same policy: a failing one is
    // dropped without a word and the next ones are still created.
    void errorWhileCreatingAWindowIsDropped_data()
    {
        QTest::addColumn<Thrown>("what");
        QTest::newRow("std exception") << Thrown::StdError;
        QTest::newRow("not an exception class") << Thrown::Int;
    }

    void errorWhileCreatingAWindowIsDropped()
    {
        QFETCH(Thrown, what);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const int droppedBefore = tavokApp()->droppedErrors();
        std::unique_ptr<QWidget> first, failing, last;
        QVERIFY(tavokApp()->runStep([&] { first = std::make_unique<QWidget>(); }));
        QVERIFY(!tavokApp()->runStep([&] { failing = std::make_unique<FailingWindow>(what); }));
        QVERIFY(tavokApp()->runStep([&] { last = std::make_unique<QWidget>(); }));
        QVERIFY(first && last);
        QVERIFY(!failing);
        QCOMPARE(tavokApp()->droppedErrors(), droppedBefore + 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The plain system message boxes carry no icon (the deactivation notice keeps its own).
    void plainMessagesCarryNoIcon()
    {
        SystemMessageCapture::start();
        systemMessage(nullptr, clampMessage());
        systemMessage(nullptr, colourDepthWarning(8));
        SystemMessageCapture::stop();
        const QList<SystemMessageCapture::Asked> asked = SystemMessageCapture::asked();
        QCOMPARE(asked.size(), 2);
        for (const SystemMessageCapture::Asked &box : asked) {
            QCOMPARE(box.title, QStringLiteral("Valdorn"));
            QCOMPARE(box.icon, QMessageBox::NoIcon);
        }
        QCOMPARE(asked[0].text, clampMessage());
    }

    void noticeText()
    {
        const QString text = DeactivationGuard::noticeText();
        QVERIFY(text.startsWith(QStringLiteral("W I C H T I G E R   H I N W E I S !\n\nVermutlich durch")));
        QVERIFY(text.endsWith(QStringLiteral("hochklappen könnten (z.B. Messenger).")));
    }
};

int main(int argc, char **argv)
{
    TavokApplication app(argc, argv);
    TestAppControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_appcontrol.moc"
