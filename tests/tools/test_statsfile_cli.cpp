// tavok-stats, the command-line reader of statistics files, run as a real program.
#include "support/test_statsfile_helpers.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace statsfile_test;

namespace {

// The -1 also marks a program that crashed, which no test here accepts as an exit code.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Outcome runProgram(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    // This also fails when the program could not be started at all, so a wrong TAVOK_BIN_DIR ends
    // the whole test run here.
    if (!process.waitForFinished(30000))
        qFatal("%s did not finish", qPrintable(program));
    // exitCode() means nothing after a crash, so the exit status is asked first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

Outcome runStats(const QStringList &args)
{
    return runProgram(qEnvironmentVariable("TAVOK_BIN_DIR") + QStringLiteral("/tavok-stats"), args);
}

// The last line gets its line feed too, and an empty list gives no bytes at all.
QByteArray lines(const QStringList &list)
{
    QByteArray out;
    for (const QString &line : list)
        out += line.toUtf8() + '\n';
    return out;
}

} // namespace

// Each test slot is run once per row of the slot with the same name plus _data, which Qt Test
// calls first. The tests see the program only from outside: they write files, start it through
// runStats and compare exit code, standard output and standard error.
class TestStatsFileCli : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of this object and removed with it. Writing a name again replaces the
    // earlier content.
    QTemporaryDir m_dir;

    // Writes the file at the moment of the call and returns its full path, ready to be used as an
    // argument.
    QString file(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, content);
        return path;
    }

private slots:
    void output_data()
    {
        QTest::addColumn<QStringList>("args"); // FILE stands for the file holding content
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("out");

        // The program picks today's runs by the real date, so the expected text has to be built
        // from it as well.
        const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        const QString name = QStringLiteral("FILE");

        // The fields after the type are trials, correct, mean, deviation, incorrect and
        // interference, as in the summary header further down. The counts add up: 1 correct + 2
        // incorrect + 1 interference = 4 trials.
        QTest::newRow("list") << QStringList{QStringLiteral("list"), name} << fixture("example_block.dat")
                              << lines({QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")});
        // Files whose line ends went wrong on the way: every run is listed as written.
        QTest::newRow("list of a file with CR CR LF line ends")
            << QStringList{QStringLiteral("list"), name} << QByteArray(fixture("example_block.dat")).replace("\r\n", "\r\r\n")
            << lines({QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")});
        // Only the first copy is changed, so the file mixes CR and CR LF line ends. Both runs must
        // be found and numbered 1 and 2.
        QTest::newRow("list of a file with CR line ends, a run appended")
            << QStringList{QStringLiteral("list"), name}
            << QByteArray(fixture("example_block.dat")).replace("\r\n", "\r") + fixture("example_block.dat")
            << lines({QStringLiteral("1;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1"),
                      QStringLiteral("2;05.11.2003;Farbe/Wort - Version 2;4;1;623;0;2;1")});
        // The expected CSV is the same one as for the unchanged file: the line ends of the input
        // must not show in the output.
        QTest::newRow("csv of a file with CR line ends") << QStringList{QStringLiteral("csv"), name}
                                                         << QByteArray(fixture("example_block.dat")).replace("\r\n", "\r")
                                                         << fixture("example_block.csv");
        // An empty file is no error: output() still expects exit code 0 and silence on standard
        // error.
        QTest::newRow("list of an empty file prints nothing") << QStringList{QStringLiteral("list"), name} << QByteArray() << QByteArray();
        // Entries without a run get a dash for number and date and zeros for the counts. The one
        // real run is the fifth line but carries number 3, so the number is not the position in
        // the list. The option stands after the file here and before it in the next row: both
        // orders must work.
        QTest::newRow("list in English")
            << QStringList{QStringLiteral("list"), name, QStringLiteral("--english")} << fixture("markers_and_stray.dat")
            << lines({QStringLiteral("-;-;Unknown;0;0;0;0;0;0"), QStringLiteral("-;-;File error;0;0;0;0;0;0"),
                      QStringLiteral("-;-;File error;0;0;0;0;0;0"), QStringLiteral("-;-;No data available;0;0;0;0;0;0"),
                      QStringLiteral("3;05.11.2003;Zahl/Anzahl - version 1;1;1;450;0;0;0"), QStringLiteral("-;-;Unknown;0;0;0;0;0;0")});
        // The run of 2003 is left out, but the remaining one keeps its number 2 from the file. Its
        // single trial was answered 2 where 2 was correct, in 512 ms, which gives 1 correct, mean
        // 512 and deviation 0.
        QTest::newRow("list of today's runs")
            << QStringList{QStringLiteral("list"), QStringLiteral("--today"), name}
            << fixture("example_block.dat") + blockText(today, "T-221", "Zahl/Anzahl", {{2, 2, 512, 1}})
            << lines({QStringLiteral("2;%1;Zahl/Anzahl - Version 2;1;1;512;0;0;0").arg(today)});
        QTest::newRow("csv") << QStringList{QStringLiteral("csv"), name} << fixture("example_block.dat") << fixture("example_block.csv");
        // The odd date has a comma and quotes, so it is quoted with its quotes doubled, and
        // date_iso stays empty. Byte FC becomes C3 BC in UTF-8, and as it stands in the version's
        // place of the key, the version is empty. The literals are split after the escape because
        // the digit 1 would otherwise be read as part of it. Given 1 equals the other value 1
        // where 2 was correct: interference. With 7 as correct value the same answer is invalid,
        // so that check outranks interference.
        QTest::newRow("csv quotes fields with commas and quotes, writes UTF-8")
            << QStringList{QStringLiteral("csv"), name}
            << QByteArray("$ prname            T a v o k\r\n$ svdate         5,11 \"2003\"\r\n$ svtime                14.07\r\n"
                          "$ prtkey          T-2\xFC" "1\r\n$ info 1\r\n$ info 2\r\n$ info 3\r\n$ info 4\r\n$ info 5\r\n"
                          "         2         1       700         1\r\n         7         1       700         1\r\n$ eodata \r\n")
            << QByteArray("user,run,date,date_iso,time,prtkey,group,version,position_mode,trial,correct_value,given_value,"
                          "reaction_time_ms,other_value,class\r\n"
                          "user,1,\"5,11 \"\"2003\"\"\",,14.07,T-2\xC3\xBC" "1,2,,1,1,2,1,700,1,interference\r\n"
                          "user,1,\"5,11 \"\"2003\"\"\",,14.07,T-2\xC3\xBC" "1,2,,1,2,7,1,700,1,invalid\r\n");
    }

    void output()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, out);
        // The text is replaced wherever it occurs inside an argument, so no other argument of a
        // row may contain FILE. Every row writes user.dat afresh, and that name gives the "user"
        // in the CSV rows.
        args.replaceInStrings(QStringLiteral("FILE"), file(QStringLiteral("user.dat"), content));
        const Outcome outcome = runStats(args);
        // Checked first, so that a failing row shows the program's own message rather than just a
        // different output.
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.exitCode, 0);
    }

    // Several users at once, summary, help and version. A, B and C stand for the files of
    // the users anna (the example block), bert (one run) and carl (damaged blocks).
    void commands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<bool>("whole"); // out is the whole output, not only its start

        const QByteArray summaryHeader = "user,number,date,date_iso,type,trials,correct,mean_ms,deviation_ms,incorrect,"
                                         "interference\r\n";
        // The fixture was made for a file called user. The leading line feed in the pattern spares
        // the header, which also starts with "user," but has no line before it.
        const QByteArray anna = fixture("example_block.csv").replace("\nuser,", "\nanna,");
        const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");

        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QByteArray("usage: tavok-stats list FILE") << false;
        // Help must win over the missing file, which would otherwise be an error for csv.
        QTest::newRow("-h after a command") << QStringList{QStringLiteral("csv"), QStringLiteral("-h")}
                                            << QByteArray("usage: tavok-stats list FILE") << false;
        // Compared only as a start, so the rest of the version number may change without touching
        // this row.
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QByteArray("tavok-stats 0.") << false;
        // The key T-221 is split into group 2, version 2 and position mode 1. Run numbers start at
        // 1 again for each file, and only the user column tells the rows apart.
        QTest::newRow("csv of two users, one header")
            << QStringList{QStringLiteral("csv"), a, b}
            << anna + "bert,1,01.02.2024,2024-02-01,14.07,T-221,2,2,1,1,2,2,512,1,correct\r\n" << true;
        QTest::newRow("summary of two users")
            << QStringList{QStringLiteral("summary"), a, b}
            << summaryHeader + "anna,1,05.11.2003,2003-11-05,Farbe/Wort - Version 2,4,1,623,0,2,1\r\n"
                               "bert,1,01.02.2024,2024-02-01,Zahl/Anzahl - Version 2,1,1,512,0,0,0\r\n"
            << true;
        // Placeholder lines have an empty date_iso beside the dash for the date. The file is named
        // carl.DAT, so the user name must come out right with an extension in capitals too.
        QTest::newRow("summary in English keeps the placeholder lines")
            << QStringList{QStringLiteral("summary"), QStringLiteral("--english"), c}
            << summaryHeader + "carl,-,-,,Unknown,0,0,0,0,0,0\r\ncarl,-,-,,File error,0,0,0,0,0,0\r\n"
                               "carl,-,-,,File error,0,0,0,0,0,0\r\ncarl,-,-,,No data available,0,0,0,0,0,0\r\n"
                               "carl,3,05.11.2003,2003-11-05,Zahl/Anzahl - version 1,1,1,450,0,0,0\r\n"
                               "carl,-,-,,Unknown,0,0,0,0,0,0\r\n"
            << true;
        // The runs of both files are from 2003 and 2024. Nothing to report is still a success, and
        // the header is written all the same.
        QTest::newRow("summary of today's runs only: the header")
            << QStringList{QStringLiteral("summary"), QStringLiteral("--today"), a, b} << summaryHeader << true;
    }

    void commands()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        QFETCH(bool, whole);
        // The patterns are anchored to match whole arguments only. Without that, a capital B or C
        // in the path just put in for A, such as in the random part of the folder name, would be
        // replaced by the next steps. All three files are written for every row, whether it uses
        // them or not.
        args.replaceInStrings(QRegularExpression(QStringLiteral("^A$")), file(QStringLiteral("anna.dat"), fixture("example_block.dat")));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^B$")),
                              file(QStringLiteral("bert.dat"), blockText(QStringLiteral("01.02.2024"), "T-221", "Zahl/Anzahl",
                                                                         {{2, 2, 512, 1}})));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^C$")), file(QStringLiteral("carl.DAT"), fixture("markers_and_stray.dat")));
        const Outcome outcome = runStats(args);
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);
        if (whole)
            QCOMPARE(outcome.out, out);
        else
            QVERIFY2(outcome.out.startsWith(out), outcome.out.constData());
    }

    // Damage inside a file is only a warning: the message goes to standard error, the exit code
    // stays 0 and the rows that could be read are printed.
    void damagedFileIsReportedButListed()
    {
        const Outcome outcome = runStats({QStringLiteral("csv"), file(QStringLiteral("broken.dat"), fixture("broken_field.dat"))});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(outcome.err.contains("from run 2 on"), outcome.err.constData());
        // The first 1 is the header line, which leaves 5 trial rows and 6 line ends in all. The 0
        // stands for a run that gives no row.
        QCOMPARE(outcome.out.count("\r\n"), 1 + 2 + 2 + 0 + 1);
    }

    // A file that is there but cannot be read is an error, not an empty or a shortened list.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        // Three commands with two kinds of failure give six rows, since each command has to report
        // a failed read by itself.
        for (const char *command : {"list", "summary", "csv"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, no read permission").arg(QLatin1String(command))))
                << command << "no permission";
            QTest::newRow(qPrintable(QStringLiteral("%1, an I/O error").arg(QLatin1String(command)))) << command << "io error";
        }
    }

    void unreadableFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        // A folder every user may enter, for the run as another user.
        QTemporaryDir open;
        // A temporary folder is open to its owner alone at first. Another user needs the right to
        // enter it to reach the program and the file.
        QVERIFY(QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                       | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString path = open.filePath(QStringLiteral("anna.dat"));
        QStringList args{command, path};
        if (kind == "no permission") {
            writeBytes(path, fixture("example_block.dat"));
            // Even the owner has no read permission now, so an ordinary user needs no further
            // steps.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            // Whoever reads every file (root) runs the reader as the user nobody.
            if (::geteuid() == 0) {
                // The folders are named because they may be absent from the PATH of the test.
                // Without the tool the row is skipped, as root would simply read the file.
                if (QStandardPaths::findExecutable(QStringLiteral("runuser"), {"/usr/sbin", "/sbin", "/usr/bin"}).isEmpty())
                    QSKIP("no runuser to run the reader as another user");
                // The program is copied beside the file: the build folder may lie where that user
                // cannot enter.
                const QString program = open.filePath(QStringLiteral("tavok-stats"));
                QVERIFY(QFile::copy(qEnvironmentVariable("TAVOK_BIN_DIR") + QStringLiteral("/tavok-stats"), program));
                // The other user needs to read and execute the copy, while nobody has to write to
                // it.
                QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                           | QFileDevice::ReadOther | QFileDevice::ExeOther));
                // The double dash ends runuser's own options, so --today or the like could not be
                // taken for one of them. The leading -u is also how the call below recognises this
                // case.
                args = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), program} + args;
            }
        } else {
            // The memory of a process at address 0: the file opens, and every read of it fails.
            QFile mem(QStringLiteral("/proc/self/mem"));
            char byte = 0;
            // A trial read makes sure that the file really behaves this way here. If it cannot be
            // opened, or the read does not return -1, the row would prove nothing and is skipped.
            if (!mem.open(QIODevice::ReadOnly) || mem.read(&byte, 1) != -1)
                QSKIP("no file here whose reading fails");
            // A link rather than a copy, since copying would already need a successful read.
            // /proc/self leads each process to its own memory, so the reader meets the error in
            // itself.
            QVERIFY(QFile::link(mem.fileName(), path));
        }
        const Outcome outcome = args.first() == QStringLiteral("-u") ? runProgram(QStringLiteral("runuser"), args) : runStats(args);
        QCOMPARE(outcome.exitCode, 2);
        // The message must name the file, so that with several files the user knows which one
        // failed.
        QVERIFY2(outcome.err.contains(QFile::encodeName(path)), outcome.err.constData());
        // Nothing of the file's runs, at most the CSV header written before the reading began.
        QVERIFY2(!outcome.out.contains("05.11.2003"), outcome.out.constData());
        // Only the CSV header is allowed here, so list and summary must print nothing, not even
        // the summary header.
        QVERIFY(outcome.out.isEmpty() || outcome.out == "user,run,date,date_iso,time,prtkey,group,version,position_mode,"
                                                         "trial,correct_value,given_value,reaction_time_ms,other_value,"
                                                         "class\r\n");
    }

    // Each row has one mistake and a piece of the message that must name it. good.dat is a
    // readable file, so it cannot be the cause of the error.
    void badUse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");

        const QString good = file(QStringLiteral("good.dat"), fixture("example_block.dat"));
        const QString missing = m_dir.filePath(QStringLiteral("missing.dat"));
        QTest::newRow("no arguments") << QStringList{} << QByteArray("no command");
        QTest::newRow("unknown command") << QStringList{QStringLiteral("show"), good} << QByteArray("unknown command");
        QTest::newRow("no file") << QStringList{QStringLiteral("list")} << QByteArray("no file");
        // Only list is limited to one file: csv and summary take two in the rows of commands_data.
        QTest::newRow("two files") << QStringList{QStringLiteral("list"), good, good} << QByteArray("more than one file");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("list"), good, QStringLiteral("--all")} << QByteArray("unknown option");
        // --today is known to list and summary, so options are checked per command and not for the
        // program as a whole.
        QTest::newRow("list option for csv") << QStringList{QStringLiteral("csv"), good, QStringLiteral("--today")}
                                             << QByteArray("unknown option");
        QTest::newRow("missing file") << QStringList{QStringLiteral("list"), missing} << QByteArray("no such file");
        QTest::newRow("folder") << QStringList{QStringLiteral("csv"), m_dir.path()} << QByteArray("not a file");
        // An option must not be counted as a file.
        QTest::newRow("summary without a file") << QStringList{QStringLiteral("summary"), QStringLiteral("--today")}
                                                << QByteArray("no file");
        // The first file is fine, yet badUse() expects empty output, so all files have to be
        // checked before the first line is written.
        QTest::newRow("one missing file of two: nothing printed") << QStringList{QStringLiteral("csv"), good, missing}
                                                                  << QByteArray("no such file");
    }

    void badUse()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const Outcome outcome = runStats(args);
        // Wrong use shares exit code 2 with unreadable files. Scripts can tell both from damaged
        // content, which gives 0.
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.out, QByteArray());
        QVERIFY2(outcome.err.contains(message), outcome.err.constData());
    }
};

// Needs no display, as only a QCoreApplication is created. The include below brings in the code
// moc generates for the Q_OBJECT class in this source file.
QTEST_GUILESS_MAIN(TestStatsFileCli)
#include "test_statsfile_cli.moc"
