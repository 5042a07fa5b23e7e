// The run screen window over the generated pictures: its controls and their places per
// screen class, the keys it forwards (held and repeating keys), painting before the
// stopwatch starts, reaction times taken at the key's read, and Escape with its notice.
#include "core/pictures/TDaten.h"
#include "core/layout/RunScreenLayout.h"
#include "gui/exercise/TDurchgangDialog.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/statistics/WordTables.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/WindowContext.h"
#include "support/TestRandom.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

namespace {

// Puts the program state every test here starts from in place: a screen of the given size, the
// word tables and the pictures. The dialogs read their words and pictures from these globals, so
// it must run before a TDurchgangDialog is built.
void loadClass(QSize screen)
{
    ProgramState &state = programState();
    // Starts from a blank state so nothing an earlier test stored, such as a last run or a shifted
    // working area, reaches this one. Whatever a test sets itself must therefore come after
    // loadClass.
    state = ProgramState();
    state.env.ProgramFolder = qEnvironmentVariable("TAVOK_BIN_DIR") + QLatin1Char('/');
    state.env.ScreenWidth = screen.width();
    state.env.ScreenHeight = screen.height();
    // The context is computed from env, so the screen size has to be set first. A test that
    // changes env later must make this call again.
    setWindowContext(windowContextOf(state.env));
    SetWordTables();
    QVERIFY(LoadGraphics());
}

// The default of 20 trials is what controlsPerClass expects to read in Countlabel. All other
// fields keep the defaults of RunSettings.
RunSettings settings(int trials = 20)
{
    RunSettings s;
    s.trialCount = trials;
    return s;
}

// Delivers the event directly instead of queuing it: the handler has finished when this returns,
// so the caller can check the controller on the next line.
void sendKey(QWidget *target, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

// Counts the paints of a widget since it was last shown.
class PaintCounter : public QObject {
public:
    // Must be attached before the widget is shown, or the first paint is missed.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::Hide)
            paints = 0;
        // Passes the event on; returning true would swallow the paint and the widget would stay
        // undrawn.
        return false;
    }
};

// One key event of a table row. autoRepeat is what tells a repeat of a held key from a real press
// or release.
struct KeyStep {
    QEvent::Type type;
    Qt::Key key;
    bool autoRepeat;
};

} // namespace

// Lets a test table column hold a list of key steps. The macro specialises a Qt template, so it
// has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(QList<KeyStep>)

class TestRunScreen : public QObject {
    Q_OBJECT

private slots:
    void controlsPerClass_data();
    void controlsPerClass();
    void keys_data();
    void keys();
    void stopwatchStartsAfterThePaint();
    void reactionTimeEndsWhenTheKeyWasRead_data();
    void reactionTimeEndsWhenTheKeyWasRead();
    void escapeEarlyShowsTheNoticeAndDrops();
    void placedLikeTheMainScreen_data();
    void placedLikeTheMainScreen();
    void keyHeldFromBeforeHoldsTheFirstPicture();
    void hiddenAndShownAgainTheRunGoesOn();
};

void TestRunScreen::controlsPerClass_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640") << QSize(640, 480);
    QTest::newRow("800") << QSize(800, 600);
    QTest::newRow("1024") << QSize(1024, 768);
}

// Every control by its name, at its place for the class, taking no focus; the window
// borderless over the working area with the pointer hidden; answers, pictures, bars
// and the time hidden at the start.
void TestRunScreen::controlsPerClass()
{
    QFETCH(QSize, screen);
    loadClass(screen);
    TDurchgangDialog dialog(settings(), programState().env.words, nullptr);
    // The expected places come from the layout function itself, fed with the loaded picture sizes.
    // The test thus checks that the window applies the layout, not the layout's own numbers.
    const RunScreenLayout layout = computeRunScreenLayout(
        screen.width(), screen.width(), screen.height(),
        RunScreenPictureSizes::fromLists(daten().HauptBMListe, daten().SchemeBMPliste));

    QCOMPARE(dialog.geometry(), QRect(QPoint(0, 0), screen));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.cursor().shape(), Qt::BlankCursor);

    // Warns with the missing name, because the combined check in the loop below would not tell
    // which of its three controls is absent. The lookup is case-sensitive, so the mixed spellings
    // in the name lists have to match exactly.
    auto find = [&dialog](const char *name) {
        auto *w = dialog.findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qWarning("no control %s", name);
        return w;
    };
    QWidget *panel = find("backpanel");
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), layout.backpanel);
    const char *answers[] = {"Oben", "Links", "Rechts", "Unten"};
    const char *displaced[] = {"XOben", "XLinks", "XRechts", "XUnten"};
    const char *barNames[] = {"oklabel1", "OKLabel2", "OKlabel3", "oklabel4"};
    for (int i = 0; i < 4; ++i) {
        // Comes first because the lines below dereference the results of find without a further
        // check.
        QVERIFY(find(answers[i]) && find(displaced[i]) && find(barNames[i]));
        QCOMPARE(find(answers[i])->parentWidget(), panel);
        QCOMPARE(find(answers[i])->geometry(), layout.answers[i]);
        QCOMPARE(find(displaced[i])->geometry(), layout.displaced[i]);
        QCOMPARE(find(barNames[i])->geometry(), layout.bars[i]);
        // The answers are children of the panel and their rectangles count from its corner, hence
        // the comparison with the panel's own rect.
        QVERIFY(panel->rect().contains(layout.answers[i]));
    }
    QVERIFY(find("Mitte"));
    QCOMPARE(find("Mitte")->geometry(), layout.middle);
    QCOMPARE(find("Zeitlabel")->geometry(), layout.timeLabel);
    QCOMPARE(find("Countlabel")->geometry(), layout.countLabel);
    QVERIFY(QRect(QPoint(0, 0), screen).contains(layout.timeLabel));
    QVERIFY(QRect(QPoint(0, 0), screen).contains(layout.countLabel));
    QVERIFY(dialog.findChild<PhaseTimer *>(QStringLiteral("DerTimer")));

    dialog.setTypeLabel(QStringLiteral("Anzahl"));
    QLabel *type = dialog.findChild<QLabel *>(QStringLiteral("SpielartLabel"));
    // The layout fixes only the top-left corner of this label. Its width has to follow the text,
    // measured in the label's own bold font, or the word would be cut off.
    QCOMPARE(type->pos(), layout.typeLabelTopLeft);
    QVERIFY(type->width() >= type->fontMetrics().horizontalAdvance(QStringLiteral("Anzahl")));
    QVERIFY(type->font().bold());

    // A child that took the focus would receive the arrow keys ahead of the dialog.
    for (QWidget *w : dialog.findChildren<QWidget *>())
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);

    dialog.show();
    // Children of an unshown window are invisible anyway, so the checks below prove something only
    // once the dialog is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : {"Mitte", "Oben", "XLinks", "oklabel1", "OKlabel3"})
        QVERIFY2(!find(name)->isVisible(), name);
    QCOMPARE(dialog.Countlabel->text(), QStringLiteral("20"));
    QCOMPARE(dialog.Zeitlabel->text(), QString());
    dialog.done(2);
}

// Each row lists events sent while the first picture is open for an answer. "answered" and "held"
// are the state expected after the last of them.
void TestRunScreen::keys_data()
{
    QTest::addColumn<QList<KeyStep>>("steps");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("held");
    const auto press = QEvent::KeyPress;
    const auto release = QEvent::KeyRelease;
    // With the picture up, a lone repeat leaves the key not held. During the pause before a
    // picture, repeats do count as held, as keyHeldFromBeforeHoldsTheFirstPicture expects.
    QTest::newRow("a repeated press does not answer") << QList<KeyStep>{{press, Qt::Key_Left, true}} << false << false;
    QTest::newRow("a press answers and holds") << QList<KeyStep>{{press, Qt::Key_Left, false}} << true << true;
    // A held key arrives as release and press pairs marked as repeats. The marked releases must
    // not clear the held state, or the next picture could come while the key is still down.
    QTest::newRow("X11 repeat pairs keep the key held")
        << QList<KeyStep>{{press, Qt::Key_Up, false}, {release, Qt::Key_Up, true}, {press, Qt::Key_Up, true},
                          {release, Qt::Key_Up, true}, {press, Qt::Key_Up, true}}
        << true << true;
    QTest::newRow("the real release clears")
        << QList<KeyStep>{{press, Qt::Key_Down, false}, {release, Qt::Key_Down, true}, {press, Qt::Key_Down, true},
                          {release, Qt::Key_Down, false}}
        << true << false;
    // Any real release ends the held state, even when it belongs to a key other than the arrow
    // that answered.
    QTest::newRow("another key's release clears")
        << QList<KeyStep>{{press, Qt::Key_Right, false}, {press, Qt::Key_A, false}, {release, Qt::Key_A, false}}
        << true << false;
    QTest::newRow("other keys do not answer")
        << QList<KeyStep>{{press, Qt::Key_Space, false}, {press, Qt::Key_Return, false}, {press, Qt::Key_4, false}}
        << false << false;
}

// Key events as X11 delivers them for tapped, held and repeating keys.
void TestRunScreen::keys()
{
    QFETCH(QList<KeyStep>, steps);
    QFETCH(bool, answered);
    QFETCH(bool, held);
    loadClass({1024, 768});
    TDurchgangDialog dialog(settings(), programState().env.words, nullptr);
    dialog.show();
    // The run opens with a pause, so the steps have to wait until the first picture accepts an
    // answer.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.controller().answerOpen(), 3000);
    for (const KeyStep &step : steps)
        sendKey(&dialog, step.type, step.key, step.autoRepeat);
    QCOMPARE(!dialog.controller().answerOpen(), answered);
    QCOMPARE(dialog.controller().arrowHeld(), held);
    // Cross-checks the closed answer against the record: a givenValue of 0 means that no answer
    // was stored.
    QCOMPARE(dialog.controller().result().trials[0].givenValue != 0, answered);
    dialog.done(2);
}

// When the controller is told the picture is there, it has been painted already.
void TestRunScreen::stopwatchStartsAfterThePaint()
{
    loadClass({800, 600});
    TDurchgangDialog dialog(settings(), programState().env.words, nullptr);
    PaintCounter mitte(dialog.Mitte);
    QList<int> paintsAtNotice;
    QList<bool> openAtNotice;
    // The lambda runs while the signal is being emitted, so it samples the paint count and the
    // controller at that very moment and not after later events.
    connect(&dialog, &TDurchgangDialog::stimulusOnScreen, this, [&](int picture) {
        paintsAtNotice << mitte.paints;
        openAtNotice << dialog.controller().answerOpen();
        // Equal cache keys mean the label shows the very pixmap from the list; no pixels are
        // compared.
        QCOMPARE(dialog.Mitte->pixmap().cacheKey(), daten().HauptBMListe.pixmap(picture).cacheKey());
    });
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(paintsAtNotice.size(), 1, 3000);
    QVERIFY(paintsAtNotice[0] >= 1);
    QVERIFY(openAtNotice[0]);
    dialog.done(2);
}

void TestRunScreen::reactionTimeEndsWhenTheKeyWasRead_data()
{
    QTest::addColumn<bool>("seen");
    QTest::newRow("press read from the window system") << true;
    QTest::newRow("press the window system never gave") << false;
}

// An arrow's reaction time ends when the program read the key's native event, not when its
// key handler ran 150 ms later; a key event with no such read is timed at its handler.
void TestRunScreen::reactionTimeEndsWhenTheKeyWasRead()
{
    QFETCH(bool, seen);
    loadClass({1024, 768});
    TDurchgangDialog dialog(settings(), programState().env.words, nullptr);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.controller().answerOpen(), 3000);
    // Taken from the controller as the zero point for the reaction time. The bounds below subtract
    // it from readings of a separate clock object, so both must count from the same origin.
    const qint64 onsetNs = dialog.controller().phaseStartNs();

    ElapsedTimerClock clock;
    xcb_key_press_event_t press{};
    press.response_type = XCB_KEY_PRESS;
    // The same detail and time go into the Qt key event below, so that both describe one press.
    press.detail = 113;
    press.time = 4242;
    const qint64 beforeRead = clock.nowNs();
    if (seen) {
        qintptr result = 0;
        // Runs only the installed native event filters. Qt makes no key event out of this call, so
        // the one sent by hand below remains the only one the dialog gets.
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &press, &result);
    }
    const qint64 afterRead = clock.nowNs();
    // Sets the two possible end points clearly apart. If the read comes 20 ms after the onset, the
    // handler runs at 170 ms or later, so a time of 20 to 24 ms can only stem from the read.
    QTest::qWait(150);
    const qint64 handlerNs = clock.nowNs();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, press.detail, 0, 0);
    key.setTimestamp(press.time);
    QApplication::sendEvent(&dialog, &key);

    QVERIFY(!dialog.controller().answerOpen());
    const int rt = dialog.controller().result().trials[0].reactionTimeMs;
    if (seen) {
        // The limits are whole milliseconds cut down from nanoseconds; the upper one leaves 4 ms
        // of slack.
        QVERIFY2(rt >= (beforeRead - onsetNs) / 1000000 && rt <= (afterRead - onsetNs) / 1000000 + 4,
                 qPrintable(QString::number(rt)));
    } else {
        QVERIFY2(rt >= (handlerNs - onsetNs) / 1000000, qPrintable(QString::number(rt)));
    }
    dialog.done(2);
}

// Escape before 8 trials are kept: the notice, then the screen closes with 2 and the
// previous run stays.
void TestRunScreen::escapeEarlyShowsTheNoticeAndDrops()
{
    loadClass({1024, 768});
    RunResult previous;
    previous.prtkey = QStringLiteral("T-112");
    previous.trialCount = 9;
    programState().session.lastRun = previous;
    // Set to true, together with a recognisable previous run, so that a dropped run which
    // overwrote or cleared either would show up in the last two checks.
    programState().session.runUnsaved = true;

    TDurchgangDialog dialog(settings(), programState().env.words, nullptr);
    MessageBoxAnswers::reset();
    // Queues the answer to the notice beforehand, since nobody is there to close it while exec
    // blocks.
    MessageBoxAnswers::setNext({2});
    // Has to be scheduled before exec, which returns only when the dialog closes. The key then
    // arrives from inside the dialog's own event loop.
    QTimer::singleShot(300, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    const int result = dialog.exec();
    QCOMPARE(result, 2);
    const QStringList notices = MessageBoxAnswers::askedTexts();
    MessageBoxAnswers::reset();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].contains(QStringLiteral("mindestens 8 Durchgänge")), qPrintable(notices[0]));
    QCOMPARE(programState().session.lastRun, previous);
    QVERIFY(programState().session.runUnsaved);
}

// The last two rows share the corner (0, 0) and differ only in the windowed flag; both expect just
// the working area. Only the shifted area of the first row expects the full screen.
void TestRunScreen::placedLikeTheMainScreen_data()
{
    QTest::addColumn<bool>("windowed");
    QTest::addColumn<QPoint>("workingTopLeft");
    QTest::addColumn<bool>("coversScreen");
    QTest::newRow("centred working area: the whole screen") << false << QPoint(40, 20) << true;
    QTest::newRow("win: just the working area") << true << QPoint(0, 0) << false;
    QTest::newRow("smaller working area at the top-left: just that") << false << QPoint(0, 0) << false;
}

// Without "win" the run screen covers what the main screen covers: the whole screen when the
// working area is centred on it (black around), its pictures in the working area inside.
void TestRunScreen::placedLikeTheMainScreen()
{
    QFETCH(bool, windowed);
    QFETCH(QPoint, workingTopLeft);
    QFETCH(bool, coversScreen);
    const QSize working(640, 480);
    loadClass(working);
    // loadClass has reset env, so these values come after it, and the context is set again before
    // the dialog's constructor places the window.
    programState().env.Windowed = windowed;
    programState().env.WorkingLeft = workingTopLeft.x();
    programState().env.WorkingTop = workingTopLeft.y();
    setWindowContext(windowContextOf(programState().env));
    const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
    // The real screen must be wider than the working area with its offset, 640 + 40 = 680 in the
    // first row. Otherwise the two expected rectangles might not differ and the test would prove
    // little.
    QVERIFY(screenArea.width() > working.width() + workingTopLeft.x());
    TDurchgangDialog dialog(settings(), programState().env.words, nullptr);
    const RunScreenLayout layout = computeRunScreenLayout(
        working.width(), working.width(), working.height(),
        RunScreenPictureSizes::fromLists(daten().HauptBMListe, daten().SchemeBMPliste));
    QCOMPARE(dialog.geometry(), coversScreen ? screenArea : QRect(workingTopLeft, working));
    QCOMPARE(bool(dialog.windowState() & Qt::WindowFullScreen), coversScreen);
    // A full-screen window starts at the screen's corner, so its contents are shifted by the
    // working area's offset, (40, 20) in the first row. A window that is itself placed on the
    // working area needs no shift.
    const QPoint areaInWindow = coversScreen ? workingTopLeft : QPoint(0, 0);
    QCOMPARE(dialog.backpanel->mapTo(&dialog, QPoint(0, 0)), areaInWindow + layout.backpanel.topLeft());
    QCOMPARE(dialog.Countlabel->mapTo(&dialog, QPoint(0, 0)), areaInWindow + layout.countLabel.topLeft());
}

// An arrow already held when the screen opens reaches it only as repeats: they keep the first
// picture back for as long as the key is down and never answer it.
void TestRunScreen::keyHeldFromBeforeHoldsTheFirstPicture()
{
    loadClass({1024, 768});
    TDurchgangDialog dialog(settings(), programState().env.words, nullptr);
    int pictures = 0;
    connect(&dialog, &TDurchgangDialog::stimulusOnScreen, this, [&pictures] { ++pictures; });
    dialog.show();
    QCOMPARE(dialog.controller().phase(), RunPhase::Pause);
    QTimer repeats;
    connect(&repeats, &QTimer::timeout, this, [&dialog] {
        // Release before press, as in a real repeat pair, so each pair ends with the key down.
        // After the timer stops the key therefore still counts as held.
        sendKey(&dialog, QEvent::KeyRelease, Qt::Key_Left, true);
        sendKey(&dialog, QEvent::KeyPress, Qt::Key_Left, true);
    });
    repeats.start(30);
    // Longer than two whole pauses: without the held key the first picture would have appeared by
    // now.
    QTest::qWait(2 * PauseMs + 200);
    repeats.stop();
    QCOMPARE(pictures, 0);
    QVERIFY(dialog.controller().arrowHeld());
    // The first release not marked as a repeat. Only this one lets the picture come.
    sendKey(&dialog, QEvent::KeyRelease, Qt::Key_Left, false);
    QTRY_COMPARE_WITH_TIMEOUT(pictures, 1, 2 * PauseMs);
    QVERIFY(dialog.controller().answerOpen());
    QCOMPARE(dialog.controller().result().trials[0].givenValue, 0);
    dialog.done(2);
}

// Minimised and restored, the screen gets the window system's hide and show events; it goes
// on with its run to the end, and the pointer stays hidden until it closes.
void TestRunScreen::hiddenAndShownAgainTheRunGoesOn()
{
    loadClass({1024, 768});
    RunSettings s = settings(4);
    // No key is pressed in this test, so each of the four trials has to end by this short limit.
    s.timeLimitMs = 500;
    TDurchgangDialog dialog(s, programState().env.words, nullptr);
    int pictures = 0;
    Qt::CursorShape cursorWhileHidden = Qt::ArrowCursor;
    connect(&dialog, &TDurchgangDialog::stimulusOnScreen, this, [&] {
        if (++pictures != 1)
            return;
        QHideEvent hidden;
        // Only the event is delivered; the window itself is never hidden. That keeps the test
        // independent of a window manager.
        QApplication::sendEvent(&dialog, &hidden);
        cursorWhileHidden = dialog.cursor().shape();
        // 200 ms lies within the 500 ms limit, so the show event is due while the first trial is
        // still running.
        QTimer::singleShot(200, &dialog, [&dialog] {
            QShowEvent shown;
            QApplication::sendEvent(&dialog, &shown);
        });
    });
    QTimer guard; // a stopped run would never end
    guard.setSingleShot(true);
    // Makes exec return -1, so a stalled run fails the comparison with 1 instead of hanging the
    // test.
    connect(&guard, &QTimer::timeout, &dialog, [&dialog] { dialog.done(-1); });
    guard.start(15000);
    // 1 is the result of a run that went to its end; leaving early with Escape gives 2.
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(cursorWhileHidden, Qt::BlankCursor);
    QCOMPARE(pictures, 4);
    QCOMPARE(dialog.controller().result().trialCount, 4);
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestRunScreen)
#include "test_run_screen.moc"
