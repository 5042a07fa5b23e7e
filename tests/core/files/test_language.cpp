// The language file and the English texts.
#include "core/files/Captions.h"
#include "core/files/Language.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Checks how the first line of DATA/sprache.dat selects German or English, and that the word
// tables and captions change once the English translators are installed. The file tests each use a
// temporary program folder of their own and share nothing. The table test changes the application
// object instead, and nothing here takes the translators out again, so it has to stay last: Qt
// Test runs the slots in the order they are declared.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("language");
        QTest::newRow("deutsch") << QByteArray("deutsch\r\n") << int(German);
        QTest::newRow("english") << QByteArray("english\r\n") << int(English);
        QTest::newRow("ENGLISH with blanks") << QByteArray("   ENGLISH  \r\n") << int(English);
        // This row and the next fix the shortest match: two letters stay German, three already
        // select English.
        QTest::newRow("en is too short") << QByteArray("en\r\n") << int(German);
        QTest::newRow("eng is enough") << QByteArray("eng") << int(English);
        QTest::newRow("francais") << QByteArray("francais\n") << int(German);
        QTest::newRow("only the first line counts") << QByteArray("deutsch\r\nenglish\r\n") << int(German);
        QTest::newRow("empty file") << QByteArray() << int(German);
        QTest::newRow("LF only") << QByteArray("English\n") << int(English);
        // A lone CR has to end the line. Were it taken as ordinary text, the first line would be
        // the whole content, which contains eng, and the result would be English.
        QTest::newRow("CR only, English second") << QByteArray("deutsch\renglish\r") << int(German);
        QTest::newRow("CR only, English first") << QByteArray("english\rdeutsch\r") << int(English);
        QTest::newRow("LF only, English second") << QByteArray("deutsch\nenglish\n") << int(German);
        // The match may lie anywhere in the line: the letters after the L are enough.
        QTest::newRow("eng inside a word") << QByteArray("Lengthy\r\n") << int(English);
    }
    void languageFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, language);
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath("DATA"));
        QFile file(program.path() + "/DATA/sprache.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes out QFile's buffer; the reader opens the file by name and could otherwise
        // find it still empty.
        file.close();
        QCOMPARE(readLanguageFile(program.path() + "/"), language);
    }

    // The language is a setting of the installation: a package keeps it as a configuration file
    // elsewhere and leaves a link in the program's folder, which must be followed.
    void languageFileThroughALink()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath("DATA"));
        QVERIFY(QDir(program.path()).mkpath("etc"));
        QFile file(program.path() + "/etc/sprache.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("english\r\n");
        file.close();
        // The target is an absolute path. A relative one would be resolved from DATA, where the
        // link lies, not from the program folder.
        QVERIFY(QFile::link(program.path() + "/etc/sprache.dat", program.path() + "/DATA/sprache.dat"));
        QCOMPARE(readLanguageFile(program.path() + "/"), int(English));
    }

    void missingLanguageFileIsGerman()
    {
        QTemporaryDir program;
        QCOMPARE(readLanguageFile(program.path() + "/"), int(German));
    }

    void wordTablesAndCaptions()
    {
        // The German texts have to be read before the translators are installed; afterwards the
        // same call gives English.
        const WordTables german = makeWordTables();
        // Positions count from 1: 3 is the third colour, as green is in the English list below.
        QCOMPARE(WordTables::at(german.ColourNames, 3), QString("Grün"));
        QCOMPARE(mainScreenCaptions().Exitbutton, QString("Ende"));

        installEnglishTranslators(*QCoreApplication::instance());
        const WordTables english = makeWordTables();
        QCOMPARE(english.AttributeNames, (WordTables::Four{"color", "word", "digit", "number"}));
        QCOMPARE(english.VersionNamesGroup2, (WordTables::Four{"version 1", "version 2", "version 3", "version 4"}));
        QCOMPARE(english.ColourNames, (WordTables::Four{"blue", "yellow", "green", "red"}));
        QCOMPARE(english.NumberNames, (WordTables::Four{"one", "two", "three", "four"}));
        const MainScreenCaptions c = mainScreenCaptions();
        QCOMPARE(QStringList({c.Benutzerbutton, c.Einstellungenbutton, c.Einzelstatistikbutton,
                              c.Gesamtstatistikbutton, c.Hilfebutton, c.Exitbutton}),
                 QStringList({"Users", "Settings", "Single statistics", "Global statistics", "Help", "Quit"}));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
