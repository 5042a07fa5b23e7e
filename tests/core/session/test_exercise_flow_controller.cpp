// The exercise flow's decisions without windows: which screens come in which order, when the
// main buttons come back, when a run is appended to the user's file and when it is not.
#include "core/session/ExerciseFlowController.h"
#include "core/files/FileIdentity.h"
#include "core/files/FileLock.h"
#include "core/files/UnsavedRunStore.h"
#include "app/ProgramState.h"
#include "core/files/Language.h"

#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// message() compares the three texts below with what the flow passes, character by character, and
// logs a short word for a match. A text that differs in one character is logged in full instead,
// so the expected logs no longer match.
const QString NoUserQuestion = QStringLiteral(
    "Es ist noch kein Benutzer angemeldet. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen, damit die Daten "
    "gespeichert werden können?");
const QString SaveError = QStringLiteral("Fehler beim Speichern der Statistik.");
const QString NoRun = QStringLiteral("Der aktuelle Benutzer hat noch keinen Durchgang absolviert.");

// A finished run of four trials: three right, one wrong.
RunResult finishedRun()
{
    // The statistics of the run are left at their defaults, so a count seen by the statistics
    // dialog must have been worked out by the flow.
    RunResult run;
    run.prname = QStringLiteral("T a v o k");
    run.svdate = QStringLiteral("15.12.2026");
    run.svtime = QStringLiteral("17.30");
    run.prtkey = QStringLiteral("T-131");
    run.info1 = QStringLiteral("Farbe/Wort");
    run.info2 = QStringLiteral("Version 3");
    run.info3 = QStringLiteral("Variabler Rahmen");
    // Must agree with the number of trials filled in below. A kept run with a count of 0 would be
    // passed over by unsavedRuns().
    run.trialCount = 4;
    // The first two numbers agree in the first three trials and differ in the fourth (4 against
    // 1), which gives the 3 correct answers that exercise() expects.
    run.trials[0] = {1, 1, 600, 2};
    run.trials[1] = {2, 2, 700, 3};
    run.trials[2] = {3, 3, 800, 4};
    run.trials[3] = {4, 1, 900, 1};
    return run;
}

// The screens as a script: how each window ends, and a log of what was shown, one word a step.
struct ScriptedScreens : ExerciseFlowScreens {
    // A reference to the session the controller works on, so what chooseUser() writes here is what
    // the flow reads afterwards. The session must outlive the screens.
    SessionState &session;
    // The defaults let a run pass through every window to its end; a test changes just the step it
    // is about.
    bool settingsOk = true;
    int chosenVersion = 3;
    bool started = true;
    bool finished = true;
    bool userChosen = true;
    QString chosenFolder;
    QString chosenFile = QStringLiteral("Anna.dat");
    // In the rows, 6 goes with Yes and 2 with No. Answers are taken from the front, one for each
    // yes/no question; when the list is used up, a question gets No.
    QList<int> answers; // of the message boxes, in order
    QStringList log;
    QStringList titles; // of the message boxes, in order
    // Starts at -1, which no count of correct answers can be, so a dialog that was not shown
    // cannot pass for one that was given 0.
    int correctShown = -1; // what the statistics dialog was given

    explicit ScriptedScreens(SessionState &s) : session(s) {}

    void setMainButtonsVisible(bool visible) override { log << (visible ? "show" : "hide"); }
    bool askRunSettings(RunSettings &settings) override
    {
        log << "settings";
        // The settings are changed even when the dialog then ends with Cancel. That lets
        // exercise() check that the flow keeps the session's settings out of reach until the
        // dialog is accepted.
        settings.version = chosenVersion;
        settings.trialCount = 8;
        return settingsOk;
    }
    bool showInstructions(const RunSettings &settings) override
    {
        // Logging group and version shows that both have reached the settings before this screen,
        // as in "instructions:2/3" for group 2.
        log << QStringLiteral("instructions:%1/%2").arg(settings.group).arg(settings.version);
        return started;
    }
    bool runExercise(const RunSettings &, const QString &typeLabel, RunResult &run) override
    {
        log << QStringLiteral("run:") + typeLabel;
        // An unfinished run leaves the caller's result untouched, so exercise() can expect an
        // empty lastRun after Escape.
        if (finished)
            run = finishedRun();
        return finished;
    }
    void showRunStatistics(const RunResult &run) override
    {
        log << "statistics";
        // Kept apart from the log because it proves an order: finishedRun() sets no statistics, so
        // 3 can appear here only if the run was evaluated before this call.
        correctShown = run.statistics.columns[0].correct;
    }
    bool chooseUser() override
    {
        // The name is logged before it is overwritten, so the log tells which user the dialog
        // started from: "users:" without one, "users:Anna.dat" with Anna open.
        log << QStringLiteral("users:") + session.DialogFileName;
        // The dialog takes an empty place in the titles. In a flow made up of just dialogs and
        // messages, a title and its log entry then have the same index.
        titles << QString();
        // A cancelled dialog leaves the session's dialog fields as they were.
        if (userChosen) {
            session.DialogFolder = chosenFolder;
            session.DialogFileName = chosenFile;
        }
        return userChosen;
    }
    MessageAnswer message(const QString &text, const QString &title, MessageOptions options) override
    {
        const bool yesNo = options.yesNo;
        const int lineCount = options.lines;
        titles << title;
        // The number is the line count passed with the message. The 8 in "question8" is therefore
        // unrelated to the 8 trials that askRunSettings() sets.
        if (text == NoUserQuestion)
            log << QStringLiteral("question%1").arg(lineCount);
        else if (text == SaveError)
            log << "saveError";
        else if (text == NoRun)
            log << "noRun";
        else
            log << text;
        // A plain message uses up no answer, so the lists in the rows count just the yes/no
        // questions. The "wurde geöffnet" message, for example, can come between two questions
        // without shifting them.
        if (!yesNo)
            return MessageAnswer::No;
        // The numbers from the rows are cast as they are, so they must be values that
        // MessageAnswer has.
        return answers.isEmpty() ? MessageAnswer::No : MessageAnswer(answers.takeFirst());
    }
};

void touch(const QString &path)
{
    // Opening for writing also empties a file that is already there, so every test that calls this
    // starts from a file without runs. A failure ends the whole test program, because later checks
    // would mean nothing.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
}

int blocksIn(const QString &path)
{
    // Gives -1 for a file that cannot be opened and 0 for one without runs, so a row can tell a
    // file that is gone from one that was left alone. Each appended run is counted by its "$
    // prname" mark.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count("$ prname"));
}

enum class User { None, Open, Missing };

} // namespace

// Lets User be a column type for addColumn and QFETCH. The macro specialises a template, so it has
// to stand at global scope, outside the unnamed namespace and after the enum.
Q_DECLARE_METATYPE(User)

class TestExerciseFlowController : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled in initTestCase(), before any English translator is installed. questionsInEnglish()
    // therefore needs a table of its own.
    WordTables m_words;
    UnsavedRunStore m_store; // a fresh recovery folder for every prepare()
    // The session belongs to the program-wide state and survives from one test to the next, so a
    // test has to call prepare() before it relies on it.
    SessionState &session() { return programState().session; }

    // A run that has just finished, kept as the flow keeps it (owned by the current user).
    void keep(const RunResult &run)
    {
        // The owner of the run is taken from the session at this moment, so callers set or clear
        // UserFileName first. The screens are there because KeptRuns takes them; nothing they log
        // is looked at.
        ScriptedScreens unused(session());
        KeptRuns(session(), m_words, unused, &m_store, [] { return false; }).keepFinished(run);
    }
    // Every unsaved run: the earlier ones, then lastRun while unsaved.
    QList<KeptRun> unsavedRuns()
    {
        // The unsaved runs lie in two places: the earlier ones in a list and the newest in lastRun
        // with its owner and recovery file beside it. Appending the newest last keeps the order
        // from oldest to newest. Opening another user empties lastRun, so its trial count is
        // checked as well as the flag.
        QList<KeptRun> runs = session().earlierUnsavedRuns;
        if (session().runUnsaved && session().lastRun.trialCount > 0)
            runs.append({session().lastRun, session().lastRunOwner, session().lastRunRecoveryFile});
        return runs;
    }
    QStringList recoveryFiles() const
    {
        // Reads the folder itself rather than asking the store, so the tests see what is really on
        // disk. Each unsaved run is expected to have one such file.
        return QDir(m_store.folder()).entryList({QStringLiteral("*.run")}, QDir::Files);
    }

    // A fresh session; with User::Open the user Anna (an empty file) is open, with
    // User::Missing a user whose file has gone.
    void prepare(User user)
    {
        // The counter goes on across tests and rows (state1/, state2/ and so on), so recovery
        // files left by an earlier one are not counted in the next.
        static int n = 0;
        m_store.setFolder(m_dir.filePath(QStringLiteral("state%1/").arg(++n)));
        session() = SessionState();
        // Removed rather than just emptied: if a link still stands at this name, opening it for
        // writing would empty the file it leads to.
        QFile::remove(m_dir.filePath(QStringLiteral("Anna.dat")));
        QFile file(m_dir.filePath(QStringLiteral("Anna.dat")));
        // QVERIFY leaves the function with a plain return when it fails, so prepare() has to stay
        // void.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Anna.dat is made in all three cases. With None it can still be chosen in the user
        // dialog, and with Missing it shows that nothing went into the wrong file, as Gone.dat is
        // not created.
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

        // The steps shared by the rows that reach the run. The 3 is ScriptedScreens' default
        // version, and "Farbe" is the type label expected for group 1.
        const QStringList upToRun{"hide", "settings", "instructions:1/3", "run:Farbe"};
        // The columns after the step that ends the flow have no effect: here started and finished
        // are true, but those screens are not reached. The main buttons still have to come back,
        // hence "show" at the end.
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
        // The 6 answers the question. The dialog then starts without a name ("users:") and chooses
        // Anna.dat, the message names the user without ".dat", and the run is appended once the
        // user is open.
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
        // The blocks are counted in Anna.dat while the open user is Gone.dat. The 0 therefore says
        // that the run was not put into another user's file instead.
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
        // A copy, taken after prepare() has reset the session, so that the Cancel row has
        // something to compare with.
        const RunSettings before = session().runSettings;
        ScriptedScreens screens(session());
        screens.settingsOk = settingsOk;
        screens.started = started;
        screens.finished = finished;
        screens.answers = answers;
        screens.userChosen = userChosen;
        screens.chosenFolder = m_dir.path() + QLatin1Char('/');
        // The controller lives for this one statement. What is checked below comes from the
        // session, the file and the script's log.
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
        // The session was reset in prepare(), so an empty lastRun means that nothing of the
        // broken-off run was stored.
        if (!finished)
            QCOMPARE(session().lastRun, RunResult());
        // One block in Anna.dat means that she was open from the start or was chosen in the
        // dialog. Either way she must be the current user afterwards.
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
            // The lock is held for the inner block alone. It has to be gone before showLastRun()
            // below, which is expected to save the run.
            FileLock otherWorkstation(annaFile());
            QCOMPARE(otherWorkstation.acquire(), FileLock::Result::Locked);
            ExerciseFlowController(session(), m_words, screens).exercise(1);
        }
        // The seven steps are hide, settings, instructions, run, statistics, the message and show,
        // so the message has index 5.
        QCOMPARE(screens.log.size(), 7);
        QVERIFY(screens.log[5].startsWith(QStringLiteral("Die Statistik wurde nicht gespeichert: Die Datei des Benutzers "
                                                         "wird gerade an einem anderen Arbeitsplatz geschrieben.")));
        QCOMPARE(blocksIn(annaFile()), 0);
        QVERIFY(session().runUnsaved);

        screens.log.clear();
        // A new controller finds the run again because the unsaved run is kept in the session. Its
        // user is still open, so it is saved without a question and the log holds just
        // "statistics".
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
        // A second temporary folder, so the link leads out of the folder in which the user files
        // lie.
        QTemporaryDir outside;
        const QString privateFile = outside.filePath(QStringLiteral("private.txt"));
        QFile file(privateFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("private\n");
        // Closed so that the text is on disk before the link is followed. The same object is
        // opened again below to read the file back.
        file.close();
        QVERIFY(QFile::remove(annaFile()));
        QVERIFY(QFile::link(privateFile, annaFile()));

        ScriptedScreens screens(session());
        ExerciseFlowController(session(), m_words, screens).exercise(1);
        // The text goes on after SaveError, so message() does not shorten it to "saveError" but
        // logs it whole. The comparison covers the reason and the path.
        const QString named = SaveError + u'\n' + FileError{FileError::Link, annaFile(), 0}.text();
        // value() gives an empty string if the log is shorter than expected, so the check fails in
        // the normal way instead of stopping the program.
        QCOMPARE(screens.log.value(5), named);
        QVERIFY(screens.log.value(5).contains(annaFile()));
        QVERIFY(session().runUnsaved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("private\n"));
        // Removes the link itself; the file it leads to goes with its own temporary folder.
        QVERIFY(QFile::remove(annaFile()));
    }

    // The single-run statistics button after different histories.
    void showLastRun_data()
    {
        // The history is a small code read by showLastRun(): empty means no run yet, "declined"
        // starts without a user, any other starts with Anna open, and an ending "other user" opens
        // Bob after the run.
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
        // The 1 is the run that was saved for Anna before Bob was opened. It must still be the
        // only one after the button was pressed.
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
            // Used up just by "declined", where the flow asks for a user. With Anna open the run
            // is saved without a question and the answer stays in the list until it is replaced
            // below.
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
        // After "declined, declined again" the second press may ask once more, and No keeps the
        // count at 0. In the other rows the run is already in the file or there is none to save.
        screens.answers = {2};
        flow.showLastRun();
        QCOMPARE(blocksIn(annaFile()), blocks);
    }

    // The user button: the working copies go in, come back only on "Öffnen", and an opened
    // user has no run to show. A run not saved yet is asked about by name: a run of another
    // user goes into that user's file or is dropped (or kept), never into the file opened; a
    // run of nobody may go to the user just opened.
    void openUser_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("file");     // chosen in the folder Praxis
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("owner");    // of the unsaved run of four trials: "Anna", "nobody"; "" none
        QTest::addColumn<bool>("annaExists");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("shown"); // opened, owner, give, drop, saveError
        QTest::addColumn<int>("trialCount");   // of lastRun afterwards
        QTest::addColumn<int>("kept");         // unsaved runs afterwards
        QTest::addColumn<int>("blocks");       // in the chosen file afterwards
        QTest::addColumn<int>("annaBlocks");

        QTest::newRow("Team1.dat names Team1")
            << true << "Team1.dat" << true << "" << true << QList<int>() << QStringList{"opened"} << 0 << 0 << 0 << 0;
        QTest::newRow("a.dat.dat names a.dat")
            << true << "a.dat.dat" << true << "" << true << QList<int>() << QStringList{"opened"} << 0 << 0 << 0 << 0;
        // Here lastRun keeps its four trials, as the user has not changed. In the other rows with
        // a run it ends at 0, even when the run is kept, because opening a user moves the unsaved
        // run to the earlier ones.
        QTest::newRow("cancelled: nothing changes, nothing asked")
            << false << "Team1.dat" << true << "Anna" << true << QList<int>() << QStringList() << 4 << 1 << 0 << 0;
        QTest::newRow("a run of nobody, Yes: appended to the opened file")
            << true << "Team1.dat" << true << "nobody" << true << QList<int>{6} << QStringList{"opened", "give"} << 0
            << 0 << 1 << 0;
        // The answers belong to the questions in order: 2 refuses to give the run to Team1, 6
        // agrees to drop it. With 2 and 2 in the next row it stays.
        QTest::newRow("a run of nobody, No, Yes: dropped")
            << true << "Team1.dat" << true << "nobody" << true << QList<int>{2, 6}
            << QStringList{"opened", "give", "drop"} << 0 << 0 << 0 << 0;
        QTest::newRow("a run of nobody, No, No: kept for later")
            << true << "Team1.dat" << true << "nobody" << true << QList<int>{2, 2}
            << QStringList{"opened", "give", "drop"} << 0 << 1 << 0 << 0;
        // The -1 is blocksIn() for a file that cannot be opened: the failed save must not create
        // the missing file.
        QTest::newRow("a run of nobody, Yes, but the file has gone: the error, the run kept")
            << true << "Team1.dat" << false << "nobody" << true << QList<int>{6}
            << QStringList{"opened", "give", "saveError"} << 0 << 1 << -1 << 0;
        QTest::newRow("Anna's run, Yes: into Anna's file, not the one opened")
            << true << "Team1.dat" << true << "Anna" << true << QList<int>{6} << QStringList{"opened", "owner"} << 0
            << 0 << 0 << 1;
        QTest::newRow("Anna's run, Anna's file gone, Yes: the error, still Anna's run")
            << true << "Team1.dat" << true << "Anna" << false << QList<int>{6}
            << QStringList{"opened", "owner", "saveError"} << 0 << 1 << 0 << -1;
        QTest::newRow("Anna's run, No, Yes: dropped")
            << true << "Team1.dat" << true << "Anna" << true << QList<int>{2, 6} << QStringList{"opened", "owner", "drop"}
            << 0 << 0 << 0 << 0;
        // Even for the same user the question is the one about the owner. Both block columns mean
        // the same file here, so the 1 in each is one run and not two.
        QTest::newRow("Anna opened again with her run unsaved, Yes: into her file once")
            << true << "Anna.dat" << true << "Anna" << true << QList<int>{6} << QStringList{"opened", "owner"} << 0 << 0
            << 1 << 1;
    }

    void openUser()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, file);
        QFETCH(bool, fileExists);
        QFETCH(QString, owner);
        QFETCH(bool, annaExists);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, shown);
        QFETCH(int, trialCount);
        QFETCH(int, kept);
        QFETCH(int, blocks);
        QFETCH(int, annaBlocks);
        prepare(User::Open);
        // Anna.dat is chosen in the folder where it already lies, the other files in a subfolder.
        // The folder of the session therefore changes too when one of those is opened.
        const QString praxis = file == "Anna.dat" ? m_dir.path() + QLatin1Char('/')
                                                  : m_dir.filePath(QStringLiteral("Praxis")) + QLatin1Char('/');
        // Rows reuse the name Team1.dat. Without this a run appended by an earlier row would be
        // counted again, and the row with a missing file would find one.
        QDir(m_dir.filePath(QStringLiteral("Praxis"))).removeRecursively();
        QVERIFY(QDir().mkpath(praxis));
        if (fileExists && file != "Anna.dat") {
            QFile chosenFile(praxis + file);
            QVERIFY(chosenFile.open(QIODevice::WriteOnly));
        }
        const RunResult run = finishedRun();
        if (!owner.isEmpty()) {
            // prepare() sets just the folder and name, so the identity is filled in by hand, while
            // the file still exists.
            if (owner == "Anna")
                session().UserIdentity = fileIdentity(annaFile());
            else
                session().UserFileName.clear();
            keep(run);
            // The name was cleared so that the run has no owner. It is put back so that the dialog
            // starts from Anna, as the check on the first log entry expects.
            if (owner == "nobody")
                session().UserFileName = QStringLiteral("Anna.dat");
        }
        // Done after the run was kept, so the file goes missing between the run and the attempt to
        // save it.
        if (!annaExists)
            QVERIFY(QFile::remove(annaFile()));
        ScriptedScreens screens(session());
        screens.userChosen = chosen;
        screens.chosenFolder = praxis;
        screens.chosenFile = file;
        screens.answers = answers;
        ExerciseFlowController(session(), m_words, screens).openUserFromMainScreen();

        // The expected texts are built by the functions of the flow itself, from the same run.
        // "saveError" stands for itself because message() shortens that text.
        const QMap<QString, QString> texts{
            {"opened", ExerciseFlowController::openedText(file)},
            {"owner", KeptRuns::ownerQuestion(run, m_words, "Anna.dat")},
            {"give", KeptRuns::giveQuestion(run, m_words, file)},
            {"drop", KeptRuns::dropQuestion(run)},
            {"saveError", "saveError"}};
        QStringList expected;
        for (const QString &key : shown)
            expected << texts.value(key);
        // The dialog started from the current user.
        QCOMPARE(screens.log.first(), QStringLiteral("users:Anna.dat"));
        QCOMPARE(screens.log.mid(1), expected);
        QCOMPARE(session().UserFolder, chosen ? praxis : m_dir.path() + QLatin1Char('/'));
        QCOMPARE(session().UserFileName, chosen ? file : QStringLiteral("Anna.dat"));
        QCOMPARE(session().lastRun.trialCount, trialCount);
        QCOMPARE(int(session().earlierUnsavedRuns.size()) + (session().runUnsaved ? 1 : 0), kept);
        // Skipped for Anna.dat, which the next check counts.
        if (file != "Anna.dat")
            QCOMPARE(blocksIn(praxis + file), blocks);
        QCOMPARE(blocksIn(annaFile()), annaBlocks);
        // A run that stays unsaved has to keep its owner's name, whether it is still lastRun (the
        // cancelled row) or among the earlier ones.
        if (kept == 1 && owner == "Anna")
            QCOMPARE(unsavedRuns().value(0).owner.fileName, QStringLiteral("Anna.dat"));
        // Index 0 is the empty entry of the user dialog and 1 the message about the opened file,
        // so 2 is the title of the first question or error after it.
        if (shown.size() > 1)
            QCOMPARE(screens.titles.value(2), QStringLiteral("Hinweis"));
    }

    // Test is open, Test.dat is removed at another workstation, the run's save fails; Max is
    // opened and every question answered Yes: Max.dat holds no run of Test, and Test's run is
    // offered again under Test's name by the single-run statistics, and saved into Test's file
    // once it exists again (after a question, as it is another file now).
    void aRunStaysWithItsPatient()
    {
        prepare(User::None);
        touch(m_dir.filePath(QStringLiteral("Test.dat")));
        touch(m_dir.filePath(QStringLiteral("Max.dat")));
        ScriptedScreens screens(session());
        screens.chosenFolder = m_dir.path() + QLatin1Char('/');
        screens.chosenFile = QStringLiteral("Test.dat");
        ExerciseFlowController flow(session(), m_words, screens, &m_store);
        QVERIFY(flow.openUser());
        // Gone from its name; kept elsewhere so that the file made anew below cannot get its
        // file number back from the file system.
        QVERIFY(QFile::rename(m_dir.filePath(QStringLiteral("Test.dat")), m_dir.filePath(QStringLiteral("gone"))));
        // More Yes answers than are needed, so that no question falls back to No. Three are used:
        // for the owner's question when Max is opened, and for the owner's and the replaced file's
        // question at the end.
        screens.answers = {6, 6, 6, 6, 6, 6};
        flow.exercise(1);
        QVERIFY(screens.log.contains("saveError"));
        screens.chosenFile = QStringLiteral("Max.dat");
        screens.log.clear();
        flow.openUserFromMainScreen();
        const RunResult run = finishedRun();
        // The dialog still starts from Test, the user open until then. The owner's question is
        // answered Yes, but the file is gone, so the error follows and the run stays.
        QCOMPARE(screens.log, (QStringList{"users:Test.dat", ExerciseFlowController::openedText("Max.dat"),
                                           KeptRuns::ownerQuestion(run, m_words, "Test.dat"), "saveError"}));
        QCOMPARE(blocksIn(m_dir.filePath(QStringLiteral("Max.dat"))), 0);
        QCOMPARE(unsavedRuns().size(), 1);
        // The failed attempt must leave the recovery file in place, or the run would be lost if
        // the program ended now.
        QCOMPARE(recoveryFiles().size(), 1);

        // Offered again by its owner's name; Test's file is made anew meanwhile.
        touch(m_dir.filePath(QStringLiteral("Test.dat")));
        screens.log.clear();
        flow.showLastRun();
        // Opening Max emptied lastRun, hence "noRun" first; the earlier unsaved runs are offered
        // after it. The second question comes because Test.dat has its old name but is a new file.
        QCOMPARE(screens.log, (QStringList{"noRun", KeptRuns::ownerQuestion(run, m_words, "Test.dat"),
                                           KeptRuns::replacedQuestion(run, "Test.dat")}));
        QCOMPARE(blocksIn(m_dir.filePath(QStringLiteral("Test.dat"))), 1);
        QCOMPARE(blocksIn(m_dir.filePath(QStringLiteral("Max.dat"))), 0);
        QCOMPARE(unsavedRuns().size(), 0);
        QCOMPARE(recoveryFiles().size(), 0);
    }

    // Before the program ends every unsaved run is asked about, oldest first: saved into its
    // owner's file, dropped, or the program stays.
    void mayEnd_data()
    {
        // In the column "shown" the number after the colon is the index of the run in this list,
        // so "dropEnd:1" is the question about the second run.
        QTest::addColumn<QStringList>("runs"); // owners, oldest first: "Anna", "Gone" (file missing), "nobody"
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("userChosen");  // in the user dialog (Bob)
        QTest::addColumn<QStringList>("shown"); // owner:<n>, choose:<n>, dropEnd:<n>, opened, saveError
        QTest::addColumn<bool>("mayEnd");
        QTest::addColumn<int>("unsaved");
        QTest::addColumn<int>("annaBlocks");
        QTest::addColumn<int>("bobBlocks");

        QTest::newRow("nothing unsaved: nothing asked")
            << QStringList() << QList<int>() << true << QStringList() << true << 0 << 0 << 0;
        QTest::newRow("Anna's run saved")
            << QStringList{"Anna"} << QList<int>{6} << true << QStringList{"owner:0"} << true << 0 << 1 << 0;
        QTest::newRow("Anna's run dropped")
            << QStringList{"Anna"} << QList<int>{2, 6} << true << QStringList{"owner:0", "dropEnd:0"} << true << 0 << 0
            << 0;
        QTest::newRow("Anna's run: stay")
            << QStringList{"Anna"} << QList<int>{2, 2} << true << QStringList{"owner:0", "dropEnd:0"} << false << 1 << 0
            << 0;
        // After a failed save the flow neither asks about dropping the run nor lets the program
        // end.
        QTest::newRow("the owner's file is missing: the error, stay")
            << QStringList{"Gone"} << QList<int>{6} << true << QStringList{"owner:0", "saveError"} << false << 1 << 0
            << 0;
        QTest::newRow("a run of nobody given to Bob")
            << QStringList{"nobody"} << QList<int>{6} << true << QStringList{"choose:0", "opened"} << true << 0 << 0 << 1;
        // The first 6 agrees to choose a user, but the dialog is cancelled. The flow then asks
        // about dropping the run, which takes the second 6.
        QTest::newRow("a run of nobody, the dialog cancelled, dropped")
            << QStringList{"nobody"} << QList<int>{6, 6} << false << QStringList{"choose:0", "dropEnd:0"} << true << 0
            << 0 << 0;
        QTest::newRow("two runs, oldest first, both saved")
            << QStringList{"Anna", "nobody"} << QList<int>{6, 6} << true << QStringList{"owner:0", "choose:1", "opened"}
            << true << 0 << 1 << 1;
        // The answers pair up by run: 2 and 6 refuse to save the first and drop it, 2 and 2 refuse
        // both for the second. The program stays with one run unsaved.
        QTest::newRow("two runs: the first dropped, stay at the second")
            << QStringList{"Anna", "Anna"} << QList<int>{2, 6, 2, 2} << true
            << QStringList{"owner:0", "dropEnd:0", "owner:1", "dropEnd:1"} << false << 1 << 0 << 0;
    }

    void mayEnd()
    {
        QFETCH(QStringList, runs);
        QFETCH(QList<int>, answers);
        QFETCH(bool, userChosen);
        QFETCH(QStringList, shown);
        QFETCH(bool, mayEnd);
        QFETCH(int, unsaved);
        QFETCH(int, annaBlocks);
        QFETCH(int, bobBlocks);
        prepare(User::None);
        QFile::remove(m_dir.filePath(QStringLiteral("Bob.dat")));
        touch(m_dir.filePath(QStringLiteral("Bob.dat")));
        QList<RunResult> made;
        for (int i = 0; i < runs.size(); ++i) {
            session().UserFolder = m_dir.path() + QLatin1Char('/');
            // Set before keep(), which takes the owner from the session; an empty name makes a run
            // of nobody.
            session().UserFileName = runs[i] == "nobody" ? QString() : runs[i] + QStringLiteral(".dat");
            RunResult run = finishedRun();
            // Gives 17.30, 17.31 and so on. Without different times the questions about two runs
            // would read the same and a wrong order would go unnoticed.
            run.svtime = QStringLiteral("17.3%1").arg(i);
            made << run;
            keep(run);
        }
        // No user is open when the program ends, so the name of the last owner cannot slip in as
        // the current user.
        session().UserFileName.clear();
        ScriptedScreens screens(session());
        screens.chosenFolder = m_dir.path() + QLatin1Char('/');
        screens.chosenFile = QStringLiteral("Bob.dat");
        screens.userChosen = userChosen;
        screens.answers = answers;
        QCOMPARE(ExerciseFlowController(session(), m_words, screens, &m_store).mayEnd(), mayEnd);

        QStringList expected;
        for (const QString &step : shown) {
            const QString kind = step.section(':', 0, 0);
            // Steps without a number give 0 here and do not use the run. value() returns an empty
            // run for an index out of range, as in the row without runs.
            const RunResult run = made.value(step.section(':', 1).toInt());
            if (kind == "owner")
                expected << KeptRuns::ownerQuestion(run, m_words, runs[step.section(':', 1).toInt()] + ".dat");
            else if (kind == "choose")
                expected << KeptRuns::chooseQuestion(run, m_words) << "users:";
            else if (kind == "dropEnd")
                expected << KeptRuns::dropAndEndQuestion(run);
            else if (kind == "opened")
                expected << ExerciseFlowController::openedText("Bob.dat");
            else
                expected << step;
        }
        QCOMPARE(screens.log, expected);
        QCOMPARE(unsavedRuns().size(), unsaved);
        // Memory and disk have to agree: a run saved or dropped takes its recovery file with it,
        // and one that stays keeps its file.
        QCOMPARE(recoveryFiles().size(), unsaved);
        QCOMPARE(blocksIn(annaFile()), annaBlocks);
        QCOMPARE(blocksIn(m_dir.filePath(QStringLiteral("Bob.dat"))), bobBlocks);
    }

    // A run kept unsaved is on disk at once; a second one finishing meanwhile has its own file;
    // after the program ends without them (a crash), the next start offers both, oldest first,
    // each to its owner's file or to a chosen user.
    void runsLeftBehindAreOfferedAtTheNextStart()
    {
        prepare(User::Open);
        session().UserIdentity = fileIdentity(annaFile());
        ScriptedScreens screens(session());
        {
            // Another workstation holds Anna's file: the run stays unsaved.
            FileLock otherWorkstation(annaFile());
            QCOMPARE(otherWorkstation.acquire(), FileLock::Result::Locked);
            // The store is passed in so that the flow writes the recovery file that the next start
            // has to find.
            ExerciseFlowController(session(), m_words, screens, &m_store).exercise(1);
        }
        QCOMPARE(recoveryFiles().size(), 1);
        // A run without a user, declined.
        session().UserFileName.clear();
        // Refuses the question about a user for the second run, which then stays unsaved beside
        // the first instead of replacing it.
        screens.answers = {2};
        ExerciseFlowController(session(), m_words, screens, &m_store).exercise(2);
        QCOMPARE(recoveryFiles().size(), 2);
        QCOMPARE(unsavedRuns().size(), 2);

        // The program is gone; a new one starts with an empty session.
        m_store.setFolder(m_store.folder());
        // With the session empty, the runs can come back only from the recovery folder.
        session() = SessionState();
        // A new store on the same folder plays the part of the next program start.
        UnsavedRunStore nextStart(m_store.folder());
        screens.log.clear();
        screens.answers = {6, 6};
        screens.chosenFolder = m_dir.path() + QLatin1Char('/');
        screens.chosenFile = QStringLiteral("Anna.dat");
        ExerciseFlowController(session(), m_words, screens, &nextStart).offerLeftBehind();
        // Two runs, but four entries: the question about Anna's run, the question about the run of
        // nobody, the user dialog and the message about the opened file.
        QCOMPARE(screens.log.size(), 4);
        QVERIFY2(screens.log[0].contains(QStringLiteral("des Benutzers \"Anna\"")), qPrintable(screens.log[0]));
        QVERIFY2(screens.log[1].contains(QStringLiteral("gehört noch zu keinem Benutzer")), qPrintable(screens.log[1]));
        QCOMPARE(screens.log.mid(2), (QStringList{"users:", ExerciseFlowController::openedText("Anna.dat")}));
        // Both runs end in the same file by different ways, the first through its owner and the
        // second because Anna is chosen in the dialog.
        QCOMPARE(blocksIn(annaFile()), 2);
        QCOMPARE(recoveryFiles().size(), 0);
        QVERIFY(session().earlierUnsavedRuns.isEmpty());
    }

    // The questions in English, with their caption.
    void questionsInEnglish()
    {
        installEnglishTranslators(*QCoreApplication::instance());
        prepare(User::Open);
        keep(finishedRun());
        ScriptedScreens screens(session());
        screens.chosenFolder = m_dir.path() + QLatin1Char('/');
        screens.chosenFile = QStringLiteral("Team1.dat");
        touch(m_dir.filePath(QStringLiteral("Team1.dat")));
        // The first No refuses to save the run, the second refuses to discard it, so both
        // questions are shown.
        screens.answers = {2, 2};
        // Made after the translators are installed; m_words was filled before that.
        const WordTables english = makeWordTables();
        ExerciseFlowController(session(), english, screens).openUserFromMainScreen();
        // Taken out before the checks below: a failing QCOMPARE leaves the test at once, and the
        // translators would stay for whatever runs next. They are found as children of the
        // application.
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // The first entry, left out here, is the user dialog. "Farbe/Wort" stays German because it
        // is data stored in the run, and the 4 rounds are its trial count.
        QCOMPARE(screens.log.mid(1),
                 (QStringList{"The file \"Team1\" has been opened.",
                              "The run of 15.12.2026 at 17.30 (Farbe/Wort - version 3, 4 rounds) of the user \"Anna\" "
                              "has not been saved yet. Save it in the file \"Anna\" now?",
                              "Discard the run of 15.12.2026 at 17.30? With \"No\" it is kept and offered again later."}));
        QCOMPARE(screens.titles.mid(1), (QStringList{"Info", "info", "info"}));
    }
};

// Creates the application object before the tests run; questionsInEnglish() installs its
// translators on it.
QTEST_MAIN(TestExerciseFlowController)
#include "test_exercise_flow_controller.moc"
