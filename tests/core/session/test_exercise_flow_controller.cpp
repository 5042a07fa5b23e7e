// The exercise flow's decisions without windows: which screens come in which order, when the
// main buttons come back, when a run is appended to the user's file and when it is not.
#include "core/session/ExerciseFlowController.h"
#include "core/files/FileLock.h"
#include "core/files/Language.h"

#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString NoUserQuestion = QStringLiteral(
    "Es ist noch kein Benutzer angemeldet. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen, damit die Daten "
    "gespeichert werden können?");
const QString SaveError = QStringLiteral("Fehler beim Speichern der Statistik.");
const QString NoRun = QStringLiteral("Der aktuelle Benutzer hat noch keinen Durchgang absolviert.");

// A finished run of four trials: three right, one wrong.
RunResult finishedRun()
{
    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    run.svdate = QStringLiteral("15.12.2026");
    run.svtime = QStringLiteral("17.30");
    run.prtkey = QStringLiteral("T-131");
    run.info1 = QStringLiteral("Farbe/Wort");
    run.info2 = QStringLiteral("Version 3");
    run.info3 = QStringLiteral("Variabler Rahmen");
    run.trialCount = 4;
    run.trials[0] = {1, 1, 600, 2};
    run.trials[1] = {2, 2, 700, 3};
    run.trials[2] = {3, 3, 800, 4};
    run.trials[3] = {4, 1, 900, 1};
    return run;
}

// The screens as a script: how each window ends, and a log of what was shown, one word a step.
struct ScriptedScreens : ExerciseFlowScreens {
    SessionState &session;
    bool settingsOk = true;
    int chosenVersion = 3;
    bool started = true;
    bool finished = true;
    bool userChosen = true;
    QString chosenFolder;
    QString chosenFile = QStringLiteral("Anna.dat");
    QList<int> answers; // of the message boxes, in order
    QStringList log;
    QStringList titles; // of the message boxes, in order
    int correctShown = -1; // what the statistics dialog was given

    explicit ScriptedScreens(SessionState &s) : session(s) {}

    void setMainButtonsVisible(bool visible) override { log << (visible ? "show" : "hide"); }
    bool askRunSettings(RunSettings &settings) override
    {
        log << "settings";
        settings.version = chosenVersion;
        settings.trialCount = 8;
        return settingsOk;
    }
    bool showInstructions(const RunSettings &settings) override
    {
        log << QStringLiteral("instructions:%1/%2").arg(settings.group).arg(settings.version);
        return started;
    }
    bool runExercise(const RunSettings &, const QString &typeLabel, RunResult &run) override
    {
        log << QStringLiteral("run:") + typeLabel;
        if (finished)
            run = finishedRun();
        return finished;
    }
    void showRunStatistics() override
    {
        log << "statistics";
        correctShown = session.lastRun.statistics.columns[0].correct;
    }
    bool chooseUser() override
    {
        log << QStringLiteral("users:") + session.DialogFileName;
        titles << QString();
        if (userChosen) {
            session.DialogFolder = chosenFolder;
            session.DialogFileName = chosenFile;
        }
        return userChosen;
    }
    int message(const QString &text, const QString &title, bool yesNo, bool, int lineCount) override
    {
        titles << title;
        if (text == NoUserQuestion)
            log << QStringLiteral("question%1").arg(lineCount);
        else if (text == SaveError)
            log << "saveError";
        else if (text == NoRun)
            log << "noRun";
        else
            log << text;
        if (!yesNo)
            return 2;
        return answers.isEmpty() ? 2 : answers.takeFirst();
    }
};

int blocksIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count("$ prname"));
}

enum class User { None, Open, Missing };

} // namespace

Q_DECLARE_METATYPE(User)

class TestExerciseFlowController : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    WordTables m_words;
    SessionState m_session;
    SessionState &session() { return m_session; }

    // A fresh session; with User::Open the user Anna (an empty file) is open, with
    // User::Missing a user whose file has gone.
    void prepare(User user)
    {
        session() = SessionState();
        QFile::remove(m_dir.filePath(QStringLiteral("Anna.dat")));
        QFile file(m_dir.filePath(QStringLiteral("Anna.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (user != User::None) {
            session().UserFolder = m_dir.path() + QLatin1Char('/');
            session().UserFileName = user == User::Open ? QStringLiteral("Anna.dat") : QStringLiteral("Gone.dat");
        }
    }
    QString annaFile() const { return m_dir.filePath(QStringLiteral("Anna.dat")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_words = makeWordTables();
    }

    void exercise_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("settingsOk");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<User>("user");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("userChosen");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("unsaved");

        const QStringList upToRun{"hide", "settings", "instructions:1/3", "run:Farbe"};
        QTest::newRow("Cancel in the settings") << 1 << false << true << true << User::Open << QList<int>() << true
                                                << QStringList{"hide", "settings", "show"} << 0 << false;
        QTest::newRow("Escape on the instructions")
            << 1 << true << false << true << User::Open << QList<int>() << true
            << QStringList{"hide", "settings", "instructions:1/3", "show"} << 0 << false;
        QTest::newRow("Escape in the run") << 1 << true << true << false << User::Open << QList<int>() << true
                                           << upToRun + QStringList{"show"} << 0 << false;
        QTest::newRow("with a user: appended, no question")
            << 1 << true << true << true << User::Open << QList<int>() << true
            << upToRun + QStringList{"statistics", "show"} << 1 << false;
        QTest::newRow("group 2 version 3 asks for the count")
            << 2 << true << true << true << User::Open << QList<int>() << true
            << QStringList{"hide", "settings", "instructions:2/3", "run:Anzahl", "statistics", "show"} << 1 << false;
        QTest::newRow("no user, Yes, Anna opened: appended")
            << 1 << true << true << true << User::None << QList<int>{6} << true
            << upToRun
                   + QStringList{"statistics", "question8", "users:", "Die Datei \"Anna\" wurde geöffnet.", "show"}
            << 1 << false;
        QTest::newRow("no user, No: stays unsaved")
            << 1 << true << true << true << User::None << QList<int>{2} << true
            << upToRun + QStringList{"statistics", "question8", "show"} << 0 << true;
        QTest::newRow("no user, Yes, user dialog cancelled")
            << 1 << true << true << true << User::None << QList<int>{6} << false
            << upToRun + QStringList{"statistics", "question8", "users:", "show"} << 0 << true;
        QTest::newRow("the user's file has gone: the error, still unsaved")
            << 1 << true << true << true << User::Missing << QList<int>() << true
            << upToRun + QStringList{"statistics", "saveError", "show"} << 0 << true;
    }

    void exercise()
    {
        QFETCH(int, group);
        QFETCH(bool, settingsOk);
        QFETCH(bool, started);
        QFETCH(bool, finished);
        QFETCH(User, user);
        QFETCH(QList<int>, answers);
        QFETCH(bool, userChosen);
        QFETCH(QStringList, log);
        QFETCH(int, blocks);
        QFETCH(bool, unsaved);

        prepare(user);
        const RunSettings before = session().runSettings;
        ScriptedScreens screens(session());
        screens.settingsOk = settingsOk;
        screens.started = started;
        screens.finished = finished;
        screens.answers = answers;
        screens.userChosen = userChosen;
        screens.chosenFolder = m_dir.path() + QLatin1Char('/');
        ExerciseFlowController(session(), m_words, screens).exercise(group);

        QCOMPARE(screens.log, log);
        QCOMPARE(blocksIn(annaFile()), blocks);
        QCOMPARE(session().runUnsaved, unsaved);
        if (!settingsOk) {
            QCOMPARE(session().runSettings.version, before.version);
            QCOMPARE(session().runSettings.trialCount, before.trialCount);
        } else {
            // Set from the dialog, also when the run did not take place.
            QCOMPARE(session().runSettings.group, group);
            QCOMPARE(session().runSettings.version, 3);
            QCOMPARE(session().runSettings.trialCount, 8);
        }
        if (screens.log.contains("statistics"))
            QCOMPARE(screens.correctShown, 3); // evaluated before it was shown
        if (!finished)
            QCOMPARE(session().lastRun, RunResult());
        if (blocks == 1)
            QCOMPARE(session().UserFileName, QStringLiteral("Anna.dat"));
    }

    // Another workstation holds the user's file for longer than the wait: the run is not saved,
    // the message says why, and the single-run statistics save it once the file is free.
    void fileInUseKeepsTheRunUnsaved()
    {
        prepare(User::Open);
        ScriptedScreens screens(session());
        {
            FileLock otherWorkstation(annaFile());
            QCOMPARE(otherWorkstation.acquire(), FileLock::Result::Locked);
            ExerciseFlowController(session(), m_words, screens).exercise(1);
        }
        QCOMPARE(screens.log.size(), 7);
        QVERIFY(screens.log[5].startsWith(QStringLiteral("Die Statistik wurde nicht gespeichert: Die Datei des Benutzers "
                                                         "wird gerade an einem anderen Arbeitsplatz geschrieben.")));
        QCOMPARE(blocksIn(annaFile()), 0);
        QVERIFY(session().runUnsaved);

        screens.log.clear();
        ExerciseFlowController(session(), m_words, screens).showLastRun();
        QCOMPARE(screens.log, QStringList{"statistics"});
        QCOMPARE(blocksIn(annaFile()), 1);
        QVERIFY(!session().runUnsaved);
    }

    // A link in place of the user's file (put there by another account of the practice): the
    // file it leads to stays as it is, the run stays unsaved and the message names the link.
    void aLinkInPlaceOfTheUserFileIsNamed()
    {
        prepare(User::Open);
        QTemporaryDir outside;
        const QString privateFile = outside.filePath(QStringLiteral("private.txt"));
        QFile file(privateFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("private\n");
        file.close();
        QVERIFY(QFile::remove(annaFile()));
        QVERIFY(QFile::link(privateFile, annaFile()));

        ScriptedScreens screens(session());
        ExerciseFlowController(session(), m_words, screens).exercise(1);
        const QString named = SaveError + u'\n' + FileError{FileError::Link, annaFile(), 0}.text();
        QCOMPARE(screens.log.value(5), named);
        QVERIFY(screens.log.value(5).contains(annaFile()));
        QVERIFY(session().runUnsaved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("private\n"));
        QVERIFY(QFile::remove(annaFile()));
    }

    // The single-run statistics button after different histories.
    void showLastRun_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("blocks");

        QTest::newRow("before any run") << "" << QList<int>() << QStringList{"noRun"} << 0;
        QTest::newRow("right after a saved run: shown, nothing written")
            << "saved" << QList<int>() << QStringList{"statistics"} << 1;
        QTest::newRow("after a declined save: asks again, appends once a user is chosen")
            << "declined" << QList<int>{6}
            << QStringList{"statistics", "question8", "users:", "Die Datei \"Anna\" wurde geöffnet."} << 1;
        QTest::newRow("after a declined save, declined again") << "declined" << QList<int>{2}
                                                               << QStringList{"statistics", "question8"} << 0;
        QTest::newRow("after another user was opened: only the message")
            << "saved, other user" << QList<int>() << QStringList{"noRun"} << 1;
    }

    void showLastRun()
    {
        QFETCH(QString, history);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, log);
        QFETCH(int, blocks);

        prepare(history == "declined" ? User::None : User::Open);
        ScriptedScreens screens(session());
        screens.chosenFolder = m_dir.path() + QLatin1Char('/');
        ExerciseFlowController flow(session(), m_words, screens);
        if (!history.isEmpty()) {
            screens.answers = {2};
            flow.exercise(1);
        }
        if (history.endsWith("other user")) {
            screens.chosenFile = QStringLiteral("Bob.dat");
            flow.openUserFromMainScreen();
            screens.chosenFile = QStringLiteral("Anna.dat");
        }
        screens.log.clear();
        screens.answers = answers;
        flow.showLastRun();
        QCOMPARE(screens.log, log);
        QCOMPARE(blocksIn(annaFile()), blocks);

        // Whatever happened, a second press never appends the same run again.
        screens.log.clear();
        screens.answers = {2};
        flow.showLastRun();
        QCOMPARE(blocksIn(annaFile()), blocks);
    }

    // The user button: the working copies go in, come back only on "Öffnen", and an opened
    // user has no run to show. A run not saved yet is offered to the opened user's file first.
    void openUser_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("file");     // chosen in the folder Praxis
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<bool>("unsaved");     // the run of four trials was not saved
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("trialCount");   // of lastRun afterwards
        QTest::addColumn<bool>("stillUnsaved");
        QTest::addColumn<int>("blocks");       // in the chosen file afterwards

        const QString opened = QStringLiteral("Die Datei \"Team1\" wurde geöffnet.");
        const QString question = QStringLiteral(
            "Der letzte Durchgang wurde noch nicht gespeichert. Soll er in der Datei \"Team1\" gespeichert werden?");
        QTest::newRow("Team1.dat names Team1") << true << "Team1.dat" << true << false << QList<int>()
                                               << QStringList{opened} << 0 << false << 0;
        QTest::newRow("a.dat.dat names a.dat") << true << "a.dat.dat" << true << false << QList<int>()
                                               << QStringList{"Die Datei \"a.dat\" wurde geöffnet."} << 0 << false << 0;
        QTest::newRow("cancelled: nothing changes, nothing asked")
            << false << "Team1.dat" << true << true << QList<int>() << QStringList() << 4 << true << 0;
        QTest::newRow("an unsaved run, Yes: appended to the opened file")
            << true << "Team1.dat" << true << true << QList<int>{6} << QStringList{opened, question} << 0 << false << 1;
        QTest::newRow("an unsaved run, No: dropped")
            << true << "Team1.dat" << true << true << QList<int>{2} << QStringList{opened, question} << 0 << true << 0;
        QTest::newRow("an unsaved run, Yes, but the file has gone: the error, the run kept")
            << true << "Team1.dat" << false << true << QList<int>{6} << QStringList{opened, question, "saveError"} << 4
            << true << -1;
    }

    void openUser()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, file);
        QFETCH(bool, fileExists);
        QFETCH(bool, unsaved);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, shown);
        QFETCH(int, trialCount);
        QFETCH(bool, stillUnsaved);
        QFETCH(int, blocks);
        prepare(User::Open);
        const QString praxis = m_dir.filePath(QStringLiteral("Praxis")) + QLatin1Char('/');
        QDir(praxis).removeRecursively();
        QVERIFY(QDir().mkpath(praxis));
        if (fileExists) {
            QFile chosenFile(praxis + file);
            QVERIFY(chosenFile.open(QIODevice::WriteOnly));
        }
        session().lastRun = finishedRun();
        session().runUnsaved = unsaved;
        ScriptedScreens screens(session());
        screens.userChosen = chosen;
        screens.chosenFolder = praxis;
        screens.chosenFile = file;
        screens.answers = answers;
        ExerciseFlowController(session(), m_words, screens).openUserFromMainScreen();

        // The dialog started from the current user.
        QCOMPARE(screens.log.first(), QStringLiteral("users:Anna.dat"));
        QCOMPARE(screens.log.mid(1), shown);
        QCOMPARE(session().UserFolder, chosen ? praxis : m_dir.path() + QLatin1Char('/'));
        QCOMPARE(session().UserFileName, chosen ? file : QStringLiteral("Anna.dat"));
        QCOMPARE(session().lastRun.trialCount, trialCount);
        QCOMPARE(session().runUnsaved, stillUnsaved);
        QCOMPARE(blocksIn(praxis + file), blocks);
        QCOMPARE(blocksIn(annaFile()), 0);
        if (shown.size() > 1)
            QCOMPARE(screens.titles.value(2), QStringLiteral("Hinweis"));
    }

    // The question in English, with its caption.
    void unsavedRunQuestionInEnglish()
    {
        installEnglishTranslators(*QCoreApplication::instance());
        prepare(User::Open);
        session().lastRun = finishedRun();
        session().runUnsaved = true;
        ScriptedScreens screens(session());
        screens.chosenFolder = m_dir.path() + QLatin1Char('/');
        screens.answers = {2};
        ExerciseFlowController(session(), m_words, screens).openUserFromMainScreen();
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(screens.log.mid(1), (QStringList{"The file \"Anna\" has been opened.",
                                                  "The last run has not been saved yet. Save it in the file \"Anna\"?"}));
        QCOMPARE(screens.titles.mid(1), (QStringList{"Info", "info"}));
    }
};

QTEST_MAIN(TestExerciseFlowController)
#include "test_exercise_flow_controller.moc"
