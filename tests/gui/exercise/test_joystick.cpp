// Joystick input: the dead zone and the order of directions, the conditions of both events,
// and a real run through SDL's virtual joystick: button 1 on the instruction screen starts
// it, the stick answers, a held stick keeps the next picture back.
#include "support/DialogDriver.h"

#include "core/pictures/TDaten.h"
#include "app/ProgramSteps.h"
#include "support/MainScreenDriver.h"
#include "core/exercise/JoystickRouting.h"
#include "gui/exercise/TBeschreibungDialog.h"
#include "gui/exercise/TDurchgangDialog.h"
#include "gui/exercise/TParameterDialog.h"
#include "gui/common/DialogAnswers.h"
#include "gui/main/JoystickHandlers.h"
#include "core/statistics/WordTables.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/NumberEdit.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <SDL.h>

#include <functional>

namespace {

// Raw axis values of the virtual stick for the four answer positions (top, left, right, bottom).
struct Push {
    int axis;
    Sint16 value;
};
const Push pushFor[5] = {{0, 0}, {1, -32768}, {0, -32768}, {0, 32767}, {1, 32767}};

// Calls `step` with the open modal window every few milliseconds while a flow runs.
class ModalDriver : public QObject {
public:
    explicit ModalDriver(std::function<void(QWidget *)> step) : m_step(std::move(step))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget())
                m_step(modal);
        });
        m_timer.start(5);
    }

private:
    std::function<void(QWidget *)> m_step;
    QTimer m_timer;
};

} // namespace

class TestJoystick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void directions_data();
    void directions();
    void scaling_data();
    void scaling();
    void conditions_data();
    void conditions();
    void activeWindow();
    void runStartedAndAnsweredWithTheStick();
    void heldStickKeepsNextPictureBack();
    void diagonalReportedYFirstAnswersSideways();

private:
    void setAxes(Sint16 x, Sint16 y);
    void reportYThenX(Sint16 y, Sint16 x);
    void prepareRun(int trials);

    SDL_Joystick *m_virtual = nullptr;
};

void TestJoystick::initTestCase()
{
    ProgramState &state = programState();
    state.env.ProgramFolder = qEnvironmentVariable("TAVOK_BIN_DIR") + QLatin1Char('/');
    SetWordTables();
    QVERIFY(LoadGraphics());

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QCOMPARE(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    // No joystick on the system yet: nothing can be captured.
    {
        JoystickDevice none;
        QVERIFY(!none.capture());
        QVERIFY(!none.captured());
    }
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    QVERIFY2(index >= 0, SDL_GetError());
    m_virtual = SDL_JoystickOpen(index);
    QVERIFY(m_virtual);
    QVERIFY(captureJoystick());
    state.env.JoystickPresent = true;
}

void TestJoystick::cleanupTestCase()
{
    daten().Joystick.release();
    if (m_virtual)
        SDL_JoystickClose(m_virtual);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void TestJoystick::setAxes(Sint16 x, Sint16 y)
{
    SDL_JoystickSetVirtualAxis(m_virtual, 0, x);
    SDL_JoystickSetVirtualAxis(m_virtual, 1, y);
}

// The stick as a driver that reports Y before X: both axis events of one report reach the
// queue together, Y first.
void TestJoystick::reportYThenX(Sint16 y, Sint16 x)
{
    SDL_Event events[2]{};
    const Uint8 axes[2] = {1, 0};
    const Sint16 values[2] = {y, x};
    for (int i = 0; i < 2; ++i) {
        events[i].type = SDL_JOYAXISMOTION;
        events[i].jaxis.timestamp = SDL_GetTicks();
        events[i].jaxis.which = SDL_JoystickInstanceID(m_virtual);
        events[i].jaxis.axis = axes[i];
        events[i].jaxis.value = values[i];
    }
    QCOMPARE(SDL_PeepEvents(events, 2, SDL_ADDEVENT, 0, 0), 2);
}

void TestJoystick::directions_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("centre") << 0 << 0 << QList<int>{};
    QTest::newRow("x +30 is centre") << 30 << 0 << QList<int>{};
    QTest::newRow("x -30 is centre") << -30 << 0 << QList<int>{};
    QTest::newRow("y +30 is centre") << 0 << 30 << QList<int>{};
    QTest::newRow("y -30 is centre") << 0 << -30 << QList<int>{};
    QTest::newRow("corner of the dead zone") << 30 << -30 << QList<int>{};
    QTest::newRow("x -31 left") << -31 << 0 << QList<int>{37};
    QTest::newRow("x +31 right") << 31 << 0 << QList<int>{39};
    QTest::newRow("y -31 up") << 0 << -31 << QList<int>{38};
    QTest::newRow("y +31 down") << 0 << 31 << QList<int>{40};
    QTest::newRow("full left") << -400 << 12 << QList<int>{37};
    QTest::newRow("diagonal up-right: right first") << 31 << -31 << QList<int>{39, 38};
    QTest::newRow("diagonal down-left: left first") << -400 << 300 << QList<int>{37, 40};
}

void TestJoystick::directions()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QList<int>, keys);
    const std::vector<int> got = stickDirections(x, y);
    QCOMPARE(QList<int>(got.begin(), got.end()), keys);
}

void TestJoystick::scaling_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("centre") << 0 << 0 << 0;
    QTest::newRow("full right/down") << 32767 << 400 << 300;
    QTest::newRow("full left/up") << -32768 << -400 << -300;
    QTest::newRow("inside the dead zone") << 2457 << 29 << 22;
    QTest::newRow("just outside on x") << 2540 << 31 << 23;
}

void TestJoystick::scaling()
{
    QFETCH(int, raw);
    QFETCH(int, x);
    QFETCH(int, y);
    QCOMPARE(scaleAxis(raw, JoystickXRange), x);
    QCOMPARE(scaleAxis(raw, JoystickYRange), y);
}

void TestJoystick::conditions_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("useJoystick");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("moves");
    const int none = int(JoystickTarget::None), instr = int(JoystickTarget::InstructionScreen),
              run = int(JoystickTarget::RunScreen);
    QTest::newRow("instruction screen, button down") << true << 1 << true << instr << true << false;
    QTest::newRow("instruction screen, button up") << true << 1 << false << instr << false << false;
    QTest::newRow("instruction screen, joystick not chosen") << true << 0 << true << instr << false << false;
    QTest::newRow("instruction screen, no joystick") << false << 1 << true << instr << false << false;
    QTest::newRow("run screen") << true << 1 << true << run << false << true;
    QTest::newRow("run screen, joystick not chosen") << true << 0 << true << run << false << false;
    QTest::newRow("run screen, no joystick") << false << 1 << true << run << false << false;
    QTest::newRow("other window") << true << 1 << true << none << false << false;
}

void TestJoystick::conditions()
{
    QFETCH(bool, present);
    QFETCH(int, useJoystick);
    QFETCH(bool, pressed);
    QFETCH(int, active);
    QFETCH(bool, starts);
    QFETCH(bool, moves);
    const bool usable = joystickUsable(present, useJoystick);
    QCOMPARE(buttonStartsRun(usable, pressed, JoystickTarget(active)), starts);
    QCOMPARE(moveReachesRunScreen(usable, JoystickTarget(active)), moves);
}

// The active window decides: the settings dialog and a message box are neither screen, and
// button 1 there does nothing.
void TestJoystick::activeWindow()
{
    programState().options.useJoystick = 1;
    TParameterDialog &settings = parameterDialog();
    JoystickTarget onSettings = JoystickTarget::RunScreen;
    const int result = runModal(settings, [&] { return settings.exec(); }, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&settings));
        onSettings = activeJoystickTarget();
        JoystickButton1_Change(true);
        JoystickJoyMove(-400, 0, 0);
        QTest::qWait(20);
        if (settings.isVisible())
            settings.done(7);
    });
    QCOMPARE(onSettings, JoystickTarget::None);
    QCOMPARE(result, 7); // still open after the button

    TBeschreibungDialog screen(1, 1, joystickChosen(), nullptr);
    JoystickTarget onInstructions = JoystickTarget::None;
    const int started = runModal(screen, [&] { return screen.exec(); }, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        onInstructions = activeJoystickTarget();
        JoystickButton1_Change(false); // the release alone does nothing
        if (screen.isVisible())
            JoystickButton1_Change(true);
    });
    QCOMPARE(onInstructions, JoystickTarget::InstructionScreen);
    QCOMPARE(started, 1);
}

void TestJoystick::prepareRun(int trials)
{
    ProgramState &state = programState();
    state.options.useJoystick = 1;
    // Start in the settings dialog, with these choices made.
    DialogAnswers::setNext(QStringLiteral("TParameterDialog"), 1, [trials](QDialog &dialog) {
        auto &settings = static_cast<TParameterDialog &>(dialog);
        settings.VersionRadio1->setChecked(true);
        settings.PosRadio1->setChecked(true);
        settings.Durchspin->setValue(trials);
        settings.ZeitSpin->setValue(3000);
    });
    // The figures shown after the run are closed unseen.
    DialogAnswers::setNext(QStringLiteral("TEinzelstatistikDialog"), 2);
    setAxes(0, 0);
    SDL_JoystickSetVirtualButton(m_virtual, 0, 0);
}

// Button 1 starts the run from the instruction screen, whose hint names the joystick; the
// stick answers every trial, a diagonal push with its left or right part.
void TestJoystick::runStartedAndAnsweredWithTheStick()
{
    prepareRun(4);
    QString hint;
    int pushedTrial = 0;
    QList<int> pushedPositions;
    ModalDriver driver([&](QWidget *modal) {
        if (auto *instructions = qobject_cast<TBeschreibungDialog *>(modal)) {
            if (hint.isEmpty() && instructions->isActiveWindow()) {
                hint = instructions->label2->text();
                SDL_JoystickSetVirtualButton(m_virtual, 0, 1);
                QTimer::singleShot(60, [this] { SDL_JoystickSetVirtualButton(m_virtual, 0, 0); });
            }
        } else if (auto *screen = qobject_cast<TDurchgangDialog *>(modal)) {
            RunController &run = screen->controller();
            if (!run.answerOpen() || pushedTrial == run.currentTrial())
                return;
            pushedTrial = run.currentTrial();
            const int position = run.correctPosition();
            QTimer::singleShot(150, [this, position, &pushedPositions, trial = pushedTrial] {
                // Trial 3 goes diagonally: the right side's left/right part with up or down.
                if (trial == 3 && (position == 2 || position == 3)) {
                    setAxes(pushFor[position].value, -32768);
                } else {
                    const Push p = pushFor[position];
                    setAxes(p.axis == 0 ? p.value : 0, p.axis == 1 ? p.value : 0);
                }
                pushedPositions << position;
                QTimer::singleShot(80, [this] { setAxes(0, 0); });
            });
        }
    });
    // No user is open: the question whether to choose one after the run is answered No.
    MessageBoxAnswers::reset();
    MessageBoxAnswers::setNext({2});
    runExerciseFromMainScreen(1);
    QCOMPARE(MessageBoxAnswers::askedTexts().size(), 1);
    MessageBoxAnswers::reset();
    QCOMPARE(hint, QStringLiteral("Starten Sie über die Leertaste oder den Joystickknopf"));
    const RunResult &last = programState().session.lastRun;
    QCOMPARE(last.trialCount, 4);
    QCOMPARE(pushedPositions.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const TrialRecord &t = last.trials[i];
        QCOMPARE(t.givenValue, t.correctValue);
        // Pushed 150 ms after the picture (plus the random 0..4 ms): timed by the event's stamp.
        QVERIFY2(t.reactionTimeMs >= 150 && t.reactionTimeMs < 1000, qPrintable(QString::number(t.reactionTimeMs)));
    }
}

// A stick held outside the dead zone keeps the next picture back until both axes are back
// inside it.
void TestJoystick::heldStickKeepsNextPictureBack()
{
    prepareRun(4);
    DialogAnswers::setNext(QStringLiteral("TBeschreibungDialog"), 1);
    int stage = 0;
    QElapsedTimer since;
    int trialWhileHeld = 0;
    bool pictureWhileHeld = true;
    bool pictureWhileYHeld = true;
    bool pictureAfterRelease = false;
    ModalDriver driver([&](QWidget *modal) {
        auto *screen = qobject_cast<TDurchgangDialog *>(modal);
        if (!screen)
            return;
        RunController &run = screen->controller();
        switch (stage) {
        case 0: // the first picture: answered and held to the left and down
            if (!run.answerOpen())
                return;
            setAxes(-32768, 32767);
            since.start();
            stage = 1;
            break;
        case 1: // pause and feedback long over: still no second picture
            if (since.elapsed() < 2600)
                return;
            trialWhileHeld = run.currentTrial();
            pictureWhileHeld = run.phase() == RunPhase::Stimulus;
            setAxes(0, 32767); // x back inside, y still out
            since.start();
            stage = 2;
            break;
        case 2:
            if (since.elapsed() < 1000)
                return;
            pictureWhileYHeld = run.phase() == RunPhase::Stimulus;
            setAxes(0, 0);
            since.start();
            stage = 3;
            break;
        case 3:
            if (run.answerOpen()) {
                pictureAfterRelease = since.elapsed() < 1000;
                stage = 4;
                QTest::keyClick(screen, Qt::Key_Escape);
            }
            break;
        default:
            if (auto *box = QApplication::activeModalWidget(); box && box != screen)
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            break;
        }
    });
    MessageBoxAnswers::setNext({2});
    runExerciseFromMainScreen(1);
    QCOMPARE(stage, 4);
    QCOMPARE(trialWhileHeld, 2);
    QVERIFY(!pictureWhileHeld);
    QVERIFY(!pictureWhileYHeld);
    QVERIFY(pictureAfterRelease);
}

// A diagonal push from a driver that reports Y before X answers with its left or right part,
// never with up or down, in every corner.
void TestJoystick::diagonalReportedYFirstAnswersSideways()
{
    struct Diagonal {
        Sint16 y, x;
        int given; // fixed positions: value 2 stands left, value 3 right
    };
    const QList<Diagonal> pushes{{-32768, 32767, 3}, {32767, -32768, 2}, {-32768, -32768, 2}, {32767, 32767, 3}};
    prepareRun(4);
    DialogAnswers::setNext(QStringLiteral("TBeschreibungDialog"), 1);
    int pushedTrial = 0;
    ModalDriver driver([&](QWidget *modal) {
        auto *screen = qobject_cast<TDurchgangDialog *>(modal);
        if (!screen)
            return;
        RunController &run = screen->controller();
        if (!run.answerOpen() || pushedTrial == run.currentTrial())
            return;
        pushedTrial = run.currentTrial();
        const Diagonal push = pushes.value(pushedTrial - 1);
        QTimer::singleShot(150, [this, push] {
            reportYThenX(push.y, push.x);
            QTimer::singleShot(80, [this] { reportYThenX(0, 0); });
        });
    });
    MessageBoxAnswers::reset();
    MessageBoxAnswers::setNext({2});
    runExerciseFromMainScreen(1);
    MessageBoxAnswers::reset();
    const RunResult &last = programState().session.lastRun;
    QCOMPARE(last.trialCount, 4);
    QList<int> given, expected;
    for (int i = 0; i < 4; ++i) {
        given << last.trials[i].givenValue;
        expected << pushes[i].given;
    }
    QCOMPARE(given, expected);
}

QTEST_MAIN(TestJoystick)
#include "test_joystick.moc"
