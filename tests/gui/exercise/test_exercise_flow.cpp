// The exercise flow from a group button: the run screen with its type label, evaluation
// of a finished run, and a dropped run that leaves everything as it was.
#include "core/pictures/TDaten.h"
#include "support/MainScreenDriver.h"
#include "gui/exercise/TBeschreibungDialog.h"
#include "gui/exercise/TParameterDialog.h"
#include "gui/exercise/TDurchgangDialog.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/statistics/WordTables.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "gui/common/DialogAnswers.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/NumberEdit.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

void prepare(int version, int trials)
{
    ProgramState &state = programState();
    state = ProgramState();
    state.env.ProgramFolder = qEnvironmentVariable("TAVOK_BIN_DIR") + QLatin1Char('/');
    SetWordTables();
    QVERIFY(LoadGraphics());
    // The settings dialog and the instruction screen are answered with Start.
    DialogAnswers::reset();
    DialogAnswers::setNext(QStringLiteral("TParameterDialog"), 1, [version, trials](QDialog &dialog) {
        auto &settings = static_cast<TParameterDialog &>(dialog);
        const std::array<QRadioButton *, 4> versions{settings.VersionRadio1, settings.VersionRadio2,
                                                     settings.VersionRadio3, settings.VersionRadio4};
        versions[version - 1]->setChecked(true);
        settings.Durchspin->setValue(trials);
    });
    DialogAnswers::setNext(QStringLiteral("TBeschreibungDialog"), 1);
}

RunResult previousRun()
{
    RunResult run;
    run.prtkey = QStringLiteral("T-241");
    run.trialCount = 9;
    run.statistics.columns[0].correct = 77; // not what an evaluation of these trials gives
    return run;
}

// Gives `onPicture` every picture the flow's run screen shows, from the screen's own notice
// that the picture is on the screen; notices are answered with OK unseen and kept.
class ScreenDriver {
public:
    explicit ScreenDriver(std::function<void(TDurchgangDialog &)> onPicture)
    {
        MessageBoxAnswers::reset();
        MessageBoxAnswers::setNext({2, 2, 2});
        // The statistics dialog after a kept run is answered unseen; it keeps what it showed.
        DialogAnswers::setNext(QStringLiteral("TEinzelstatistikDialog"), 2, [this](QDialog &dialog) {
            if (auto *figures = qobject_cast<TEinzelstatistikDialog *>(&dialog))
                m_shownCorrect << figures->values[0][0]->text();
        });
        setRunScreenHook([onPicture = std::move(onPicture)](TDurchgangDialog &screen) {
            QObject::connect(&screen, &TDurchgangDialog::stimulusOnScreen, &screen,
                             [&screen, onPicture] { onPicture(screen); });
        });
    }
    ~ScreenDriver()
    {
        setRunScreenHook({});
        MessageBoxAnswers::reset();
        DialogAnswers::reset();
    }
    QStringList notices() const { return MessageBoxAnswers::askedTexts(); }
    // The count of correct answers each statistics dialog showed.
    QStringList shownCorrect() const { return m_shownCorrect; }

private:
    QStringList m_shownCorrect;
};

} // namespace

class TestExerciseFlow : public QObject {
    Q_OBJECT

private slots:
    void typeLabelAndDroppedRun_data();
    void typeLabelAndDroppedRun();
    void finishedRunIsEvaluated();
};

void TestExerciseFlow::typeLabelAndDroppedRun_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("label");
    QTest::newRow("1/1") << 1 << 1 << "Farbe";
    QTest::newRow("1/2") << 1 << 2 << "Wort";
    QTest::newRow("1/3") << 1 << 3 << "Farbe";
    QTest::newRow("1/4") << 1 << 4 << "Wort";
    QTest::newRow("2/1") << 2 << 1 << "Zahl";
    QTest::newRow("2/2") << 2 << 2 << "Anzahl";
    QTest::newRow("2/3") << 2 << 3 << "Anzahl";
    QTest::newRow("2/4") << 2 << 4 << "Zahl";
}

// The run screen names what the type asks for; Escape at once drops the run: the notice,
// no evaluation, lastRun and its unsaved mark untouched.
void TestExerciseFlow::typeLabelAndDroppedRun()
{
    QFETCH(int, group);
    QFETCH(int, version);
    QFETCH(QString, label);
    prepare(version, 20);
    programState().session.lastRun = previousRun();
    programState().session.runUnsaved = false;

    QString shownLabel;
    ScreenDriver driver([&shownLabel](TDurchgangDialog &screen) {
        if (shownLabel.isEmpty()) {
            shownLabel = screen.SpielartLabel->text();
            QTest::keyClick(&screen, Qt::Key_Escape);
        }
    });
    QCOMPARE(runExerciseFromMainScreen(group), 2);
    QCOMPARE(shownLabel, label);
    QCOMPARE(programState().session.runSettings.group, group);
    QCOMPARE(driver.notices().size(), 1);
    QVERIFY2(driver.notices()[0].contains(QStringLiteral("mindestens 8 Durchgänge")), qPrintable(driver.notices()[0]));
    QVERIFY(driver.shownCorrect().isEmpty());
    QCOMPARE(programState().session.lastRun, previousRun());
    QVERIFY(!programState().session.runUnsaved);
}

// Four trials answered right: the run is lastRun, its statistics evaluated and shown once,
// and it is appended to the open user's file without a question.
void TestExerciseFlow::finishedRunIsEvaluated()
{
    prepare(1, 4);
    programState().session.lastRun = previousRun();
    QTemporaryDir userFolder;
    QFile userFile(userFolder.filePath(QStringLiteral("Anna.dat")));
    QVERIFY(userFile.open(QIODevice::WriteOnly));
    userFile.close();
    programState().session.UserFolder = userFolder.path() + QLatin1Char('/');
    programState().session.UserFileName = QStringLiteral("Anna.dat");
    // Answers 150 ms after the picture: quicker ones would be eliminated as anticipations.
    ScreenDriver driver([](TDurchgangDialog &screen) {
        QTimer::singleShot(150, &screen, [&screen] {
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down};
            QTest::keyClick(&screen, keys[screen.controller().correctPosition() - 1]);
        });
    });
    QCOMPARE(runExerciseFromMainScreen(2), 1);
    QVERIFY(driver.notices().isEmpty());
    QCOMPARE(driver.shownCorrect(), QStringList{QStringLiteral("4")});
    const RunResult &last = programState().session.lastRun;
    QCOMPARE(last.prtkey, QStringLiteral("T-212"));
    QCOMPARE(last.trialCount, 4);
    QVERIFY(!programState().session.runUnsaved);
    QVERIFY(userFile.open(QIODevice::ReadOnly));
    QCOMPARE(userFile.readAll().count("$ prname"), 1);
    QCOMPARE(last.statistics.columns[0].correct, 4);
    for (int value = 1; value <= 4; ++value)
        QCOMPARE(last.statistics.columns[value].correct, 1);
}

QTEST_MAIN(TestExerciseFlow)
#include "test_exercise_flow.moc"
