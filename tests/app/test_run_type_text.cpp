/*
 * Checks the text that names a run's type, built from info1 and a version name chosen by the run's
 * key. The rows of text_data() go through text() with marked tables, so the expected string tells
 * which table and entry was used. bothLanguages() uses the program's own tables instead and needs
 * German tested before the English translators are installed.
 */
#include "support/ProgramFixture.h"

#include "core/statistics/RunTypeText.h"

#include "core/files/Language.h"
#include "core/statistics/RunResult.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// Tables whose entries tell which table and which entry was taken.
WordTables markedTables()
{
    WordTables words;
    words.VersionNamesGroup1 = {QStringLiteral("G1 V1"), QStringLiteral("G1 V2"), QStringLiteral("G1 V3"), QStringLiteral("G1 V4")};
    words.VersionNamesGroup2 = {QStringLiteral("G2 V1"), QStringLiteral("G2 V2"), QStringLiteral("G2 V3"), QStringLiteral("G2 V4")};
    return words;
}

} // namespace

class TestRunTypeText : public QObject {
    Q_OBJECT
    ProgramFixture m_program;

private slots:
    // In the trimmed key the third character selects the group and the fourth the version. "T-242"
    // has group 2 and version 4, so the text ends in "G2 V4"; any fifth character has no influence
    // on the result.
    void text_data()
    {
        QTest::addColumn<QString>("prtkey");
        QTest::addColumn<QString>("info1");
        QTest::addColumn<QString>("text");

        QTest::newRow("group 1") << QStringLiteral("T-121") << QStringLiteral("Farbe/Wort") << QStringLiteral("Farbe/Wort - G1 V2");
        QTest::newRow("group 2") << QStringLiteral("T-242") << QStringLiteral("Zahl/Anzahl") << QStringLiteral("Zahl/Anzahl - G2 V4");
        QTest::newRow("info1 is taken as stored") << QStringLiteral("T-131") << QStringLiteral("anything") << QStringLiteral("anything - G1 V3");
        QTest::newRow("blanks around the key are trimmed") << QStringLiteral("  T-211  ") << QStringLiteral("Zahl/Anzahl")
                                                           << QStringLiteral("Zahl/Anzahl - G2 V1");
        QTest::newRow("four characters are enough") << QStringLiteral("T-14") << QStringLiteral("Farbe/Wort") << QStringLiteral("Farbe/Wort - G1 V4");
        // Group 9 falls to the second table, and version 3 selects its third entry.
        QTest::newRow("any group but 1 takes the group 2 table") << QStringLiteral("T-932") << QStringLiteral("x") << QStringLiteral("x - G2 V3");
        QTest::newRow("three characters are unknown") << QStringLiteral("T-1") << QStringLiteral("Farbe/Wort") << QStringLiteral("Unbekannt");
        // The length counts after trimming: eight characters with the blanks, but only "T-1" is
        // left and the version is missing.
        QTest::newRow("three characters within blanks are unknown") << QStringLiteral("  T-1   ") << QStringLiteral("Farbe/Wort")
                                                                    << QStringLiteral("Unbekannt");
        QTest::newRow("empty key is unknown") << QString() << QStringLiteral("Farbe/Wort") << QStringLiteral("Unbekannt");
        QTest::newRow("version 0 is unknown") << QStringLiteral("T-101") << QStringLiteral("Farbe/Wort") << QStringLiteral("Unbekannt");
        QTest::newRow("version 5 is unknown") << QStringLiteral("T-151") << QStringLiteral("Farbe/Wort") << QStringLiteral("Unbekannt");
        QTest::newRow("version that is no digit is unknown") << QStringLiteral("T-1x1") << QStringLiteral("Farbe/Wort")
                                                             << QStringLiteral("Unbekannt");
        // U+0662 is the Arabic-Indic digit two, which Qt's QChar::isDigit accepts. The row makes
        // sure that only 1 to 4 in ASCII count as a version.
        QTest::newRow("a digit of another script is unknown") << QStringLiteral("T-1\u0662") << QStringLiteral("Farbe/Wort")
                                                              << QStringLiteral("Unbekannt");
    }

    void text()
    {
        QFETCH(QString, prtkey);
        QFETCH(QString, info1);
        QFETCH(QString, text);
        RunResult run;
        run.prtkey = prtkey;
        run.info1 = info1;
        QCOMPARE(RunTypeText(run, markedTables()), text);
    }

    // With the program's own tables: German, and English once its texts are installed.
    void bothLanguages()
    {
        RunResult run;
        run.prtkey = QStringLiteral("T-232");
        run.info1 = QStringLiteral("Zahl/Anzahl");
        RunResult unknown;
        unknown.prtkey = QStringLiteral("T-2");

        // German has to come first, since the translators installed further down stay in the
        // application for the rest of the test.
        m_program.reset(German);
        QCOMPARE(RunTypeText(run), QStringLiteral("Zahl/Anzahl - Version 3"));
        QCOMPARE(RunTypeText(unknown), QStringLiteral("Unbekannt"));

        installEnglishTranslators(*QCoreApplication::instance());
        m_program.reset(English);
        // Only the version name follows the language; info1 appears as it was stored in the run.
        QCOMPARE(RunTypeText(run), QStringLiteral("Zahl/Anzahl - version 3"));
        QCOMPARE(RunTypeText(unknown), QStringLiteral("Unknown"));
    }
};

QTEST_GUILESS_MAIN(TestRunTypeText)
#include "test_run_type_text.moc"
