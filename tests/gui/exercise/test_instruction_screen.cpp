// The instruction screen: the texts of every type in both languages with their line
// structure, font sizes by screen width, the start hint, keys and the mouse pointer.
#include "support/Controls.h"
#include "support/DialogDriver.h"
#include "support/MainScreenDriver.h"
#include "support/ProgramFixture.h"

#include "core/pictures/TDaten.h"
#include "app/ProgramSteps.h"
#include "app/ProgramState.h"
#include "core/exercise/JoystickRouting.h"
#include "core/layout/InstructionScreenLayout.h"
#include "core/exercise/InstructionTexts.h"
#include "core/layout/RunScreenLayout.h"
#include "gui/exercise/TBeschreibungDialog.h"

#include <QLabel>
#include <QTest>

namespace {

// Joins the lines with a carriage return, the separator instructionText() uses. An empty part
// yields two returns in a row, which is the blank line before the closing phrase.
QString lines(const QStringList &parts)
{
    return parts.join(QChar(13));
}

} // namespace

// The tests compare the text and layout functions directly, then open a TBeschreibungDialog and
// read its labels while it runs. Language, joystick and screen size come from shared program
// state, so a test has to set them before the step that reads them.
class TestInstructionScreen : public QObject {
    Q_OBJECT
    ProgramFixture m_program;

private slots:
    void initTestCase()
    {
        // Runs once, ahead of all tests. The pictures must be loaded because geometry() takes the
        // frame margins from them; if loading fails, Qt Test skips the remaining functions.
        m_program.reset();
        QVERIFY(LoadGraphics());
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("text");
        // The columns are declared as int and Qt Test checks the type of each value streamed in,
        // hence the int copies.
        const int de = German, en = English;
        // Sixteen rows: two groups of four versions in two languages. Versions 1 and 2 have four
        // parts and close with the pairing, such as "FARBE zu FARBE"; versions 3 and 4 have five
        // and close with what the player must ignore.
        QTest::newRow("1/1 de") << de << 1 << 1
            << lines({"In der Mitte erscheint eine FARBE.",
                      "Bewegen Sie diese Farbe so rasch wie möglich zur passenden Farbe.", "", "FARBE zu FARBE"});
        QTest::newRow("1/2 de") << de << 1 << 2
            << lines({"In der Mitte erscheint ein WORT.",
                      "Bewegen Sie das Wort so rasch wie möglich zu der genannten Farbe.", "", "WORT zur FARBE"});
        QTest::newRow("1/3 de") << de << 1 << 3
            << lines({"In der Mitte erscheint ein WORT.", "Achten Sie nur auf die Farbe des Wortes!",
                      "Bewegen Sie die Wortfarbe zur gezeigten Farbe.", "", "Nicht auf den Wortinhalt reagieren!"});
        QTest::newRow("1/4 de") << de << 1 << 4
            << lines({"In der Mitte erscheint ein WORT.", "Achten Sie auf den Wortinhalt!",
                      "Bewegen Sie das Wort zur genannten Farbe.", "", "Nicht auf die Schriftfarbe reagieren!"});
        QTest::newRow("2/1 de") << de << 2 << 1
            << lines({"In der Mitte erscheint eine Zahl.",
                      "Bewegen Sie diese Zahl so rasch wie möglich zur passenden Zahl.", "", "ZAHL zu ZAHL"});
        QTest::newRow("2/2 de") << de << 2 << 2
            << lines({"In der Mitte erscheinen Punkte.",
                      "Bewegen Sie richtige Anzahl (Menge) der Punkte zu der genannten Zahl.", "", "ANZAHL zur ZAHL"});
        QTest::newRow("2/3 de") << de << 2 << 3
            << lines({"In der Mitte erscheinen mehrere Zahlen.", "Achten Sie nur auf die Anzahl der Zahlen!",
                      "Bewegen Sie genannte Menge zur richtigen Zahl.", "", "Nicht auf den Zahleninhalt reagieren!"});
        QTest::newRow("2/4 de") << de << 2 << 4
            << lines({"In der Mitte erscheinen mehrere Zahlen.", "Achten Sie nur auf die genannten Zahlen!",
                      "Bewegen Sie die Zahlen zur genannten Zahl.", "", "Nicht auf die Anzahl reagieren!"});
        QTest::newRow("1/1 en") << en << 1 << 1
            << lines({"A COLOR will appear in the center.", "Move the color to the matching color as fast as possible.",
                      "", "COLOR to COLOR"});
        QTest::newRow("1/2 en") << en << 1 << 2
            << lines({"A WORD will appear in the center.", "Move the word to the named color as fast as possible.", "",
                      "WORD to COLOR"});
        QTest::newRow("1/3 en") << en << 1 << 3
            << lines({"A WORD will appear in the center.", "Just pay attention to the color of the word!",
                      "Move the color of the word to the shown color.", "",
                      "Do not respond to the meaning of the word!"});
        QTest::newRow("1/4 en") << en << 1 << 4
            << lines({"A WORD will appear in the center.", "Just pay attention to the meaning of the word!",
                      "Move the word to the mentioned color.", "", "Do not respond to the color of the font!"});
        QTest::newRow("2/1 en") << en << 2 << 1
            << lines({"A digit will appear in the center.", "Move the digit to the matching digit as fast as possible.",
                      "", "DIGIT to DIGIT"});
        QTest::newRow("2/2 en") << en << 2 << 2
            << lines({"Dots will appear in the center.",
                      "Move the correct number (amount) to the matching digit as fast as possible.", "",
                      "NUMBER to DIGIT"});
        QTest::newRow("2/3 en") << en << 2 << 3
            << lines({"Several digits will appear in the center.", "Just pay attention to the number of digits!",
                      "Move the amount to the matching digit.", "", "Do not respond to the meaning of the digit!"});
        QTest::newRow("2/4 en") << en << 2 << 4
            << lines({"Several digits will appear in the center.", "Just pay attention to the mentioned digits!",
                      "Move the matching digit to the mentioned digit.", "",
                      "Do not respond to the numbers of digits!"});
    }

    // The text with its carriage returns, and the screen showing its lines.
    void texts()
    {
        QFETCH(int, language);
        QFETCH(int, group);
        QFETCH(int, version);
        QFETCH(QString, text);
        // instructionText() takes no language argument, so the language has to be switched before
        // the call and before the screen opens.
        LanguageScope scope(language);
        QCOMPARE(instructionText(group, version), text);
        TBeschreibungDialog screen(group, version, joystickChosen(), nullptr);
        QString shown;
        runModal(screen, [&] { return screen.exec(); }, [&] {
            // Read while the screen is open, because the labels get their text on opening and not
            // in the constructor.
            shown = textOf(&screen, "label1");
            screen.done(2);
        });
        // The label separates lines with line feeds and the source text with carriage returns.
        // Splitting each by its own separator compares the lines alone, blank ones included.
        QCOMPARE(shown.split(QChar(10)), text.split(QChar(13)));
    }

    void fontSizes_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("hint");
        // Each class is tested at its last width and one pixel beyond: up to 660, up to 820, up to
        // 1060, and wider. So 660 gives 12 and 9 points, 661 gives 16 and 12.
        QTest::newRow("640") << 640 << 12 << 9;
        QTest::newRow("660") << 660 << 12 << 9;
        QTest::newRow("661") << 661 << 16 << 12;
        QTest::newRow("820") << 820 << 16 << 12;
        QTest::newRow("821") << 821 << 22 << 17;
        QTest::newRow("1060") << 1060 << 22 << 17;
        QTest::newRow("1061") << 1061 << 26 << 20;
        QTest::newRow("1600") << 1600 << 26 << 20;
        // The smallest class begins at width 1. Zero and negative widths count as large, so a
        // plain "up to 660" comparison would break these two rows.
        QTest::newRow("0 is the large class") << 0 << 26 << 20;
        QTest::newRow("negative is the large class") << -5 << 26 << 20;
        QTest::newRow("1") << 1 << 12 << 9;
    }

    void fontSizes()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, text);
        QFETCH(int, hint);
        // Only the point sizes are read here, so the height of 600 and the four zero margins are
        // mere fillers.
        const InstructionScreenLayout l = computeInstructionScreenLayout(screenWidth, QSize(screenWidth, 600), 0, 0, 0, 0);
        QCOMPARE(l.label1PointSize, text);
        QCOMPARE(l.label2PointSize, hint);
    }

    // Inside the frame pieces; the labels inside backpanel.
    void geometry()
    {
        // The last four arguments are the left, right, top and bottom margins. All differ, so
        // swapping two of them changes the result: the backpanel becomes 1024 - 53 = 971 wide and
        // 768 - 61 = 707 high.
        const InstructionScreenLayout l = computeInstructionScreenLayout(1024, QSize(1024, 768), 28, 25, 31, 30);
        QCOMPARE(l.backpanel, QRect(28, 31, 1024 - 28 - 25, 768 - 31 - 30));
        QCOMPARE(l.label1, QRect(70, 20, l.backpanel.width() - 140, l.backpanel.height() - 40));
        // Label positions are relative to the backpanel. The hint starts at 707 - 70 = 637 and is
        // 40 high, while label1 runs from 20 down to 686, so the two rectangles overlap.
        QCOMPARE(l.label2, QRect(10, l.backpanel.height() - 70, l.backpanel.width() - 20, 40));

        const ProgramEnvironment &env = programState().env;
        TBeschreibungDialog screen(1, 1, joystickChosen(), nullptr);
        // The screen must already cover the working area after construction; it is not shown in
        // this test.
        QCOMPARE(screen.geometry(), QRect(env.WorkingLeft, env.WorkingTop, env.ScreenWidth, env.ScreenHeight));
        const BitmapList &scheme = daten().SchemeBMPliste;
        // The expected value comes from the layout function itself, fed with the real picture
        // sizes. This checks that the dialog passes the right pieces as margins; the arithmetic
        // was checked with fixed numbers above.
        QCOMPARE(control<QWidget>(&screen, "backpanel")->geometry(),
                 computeInstructionScreenLayout(env.ScreenWidth, screen.size(), scheme.width(28), scheme.width(25),
                                                scheme.height(31), scheme.height(30))
                     .backpanel);
        // QFont::pixelSize() returns -1 for a font set in points, so the labels must get their
        // size in pixels, converted from the point size.
        QCOMPARE(control<QLabel>(&screen, "label1")->font().pixelSize(),
                 pointsToPixels(instructionFontSize(env.ScreenWidth)));
        QCOMPARE(control<QLabel>(&screen, "label2")->font().pixelSize(),
                 pointsToPixels(startHintFontSize(env.ScreenWidth)));
    }

    void startHint_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("useJoystick");
        QTest::addColumn<QString>("hint");
        const QString deBoth = "Starten Sie über die Leertaste oder den Joystickknopf";
        const QString deSpace = "Starten Sie über die Leertaste";
        const QString enBoth = "Press the space bar or the joystick button to start";
        const QString enSpace = "Press the space bar to start";
        // The button is mentioned only if a joystick is present and the option is exactly 1.
        // Either condition missing leaves the space bar alone.
        QTest::newRow("de, joystick used") << int(German) << true << 1 << deBoth;
        QTest::newRow("de, joystick not chosen") << int(German) << true << 0 << deSpace;
        QTest::newRow("de, no joystick") << int(German) << false << 1 << deSpace;
        QTest::newRow("en, joystick used") << int(English) << true << 1 << enBoth;
        QTest::newRow("en, joystick not chosen") << int(English) << true << 0 << enSpace;
        QTest::newRow("en, no joystick") << int(English) << false << 1 << enSpace;
        // Option value 2 must not count as chosen, so testing the option for "not zero" would be
        // wrong.
        QTest::newRow("en, other option value") << int(English) << true << 2 << enSpace;
    }

    void startHint()
    {
        QFETCH(int, language);
        QFETCH(bool, present);
        QFETCH(int, useJoystick);
        QFETCH(QString, hint);
        LanguageScope scope(language);
        // Both values must be in place before the dialog is built, because joystickChosen() is
        // evaluated for its constructor call.
        programState().env.JoystickPresent = present;
        programState().options.useJoystick = useJoystick;
        TBeschreibungDialog screen(2, 3, joystickChosen(), nullptr);
        QString shown;
        runModal(screen, [&] { return screen.exec(); }, [&] {
            shown = textOf(&screen, "label2");
            screen.done(2);
        });
        // Put back ahead of the comparison: a failing QCOMPARE returns at once and would otherwise
        // leave the joystick state to the tests that follow.
        programState().env.JoystickPresent = false;
        programState().options.useJoystick = 1;
        QCOMPARE(shown, hint);
    }

    // Space starts, Escape goes back, every other key leaves the screen open; the pointer is
    // hidden while it is shown and shown again on closing, whatever the result.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("result");
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << 1;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << 2;
        // Return is the delicate one here, since a dialog with a default button would close on it.
        QTest::newRow("other keys, then Space")
            << QList<int>{Qt::Key_Return, Qt::Key_A, Qt::Key_Left, Qt::Key_Down, Qt::Key_F1, Qt::Key_Space} << 1;
        QTest::newRow("other keys, then Escape") << QList<int>{Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Escape} << 2;
        // The -1 is the test's own: none of these keys closes the screen, so keys() ends it with
        // done(-1).
        QTest::newRow("other keys only") << QList<int>{Qt::Key_Return, Qt::Key_X, Qt::Key_Up} << -1;
    }

    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, result);
        TBeschreibungDialog screen(1, 3, joystickChosen(), nullptr);
        // Starts as the arrow, so the check for the blank pointer fails if the driver lambda never
        // ran.
        Qt::CursorShape whileShown = Qt::ArrowCursor;
        bool openBeforeLast = false;
        const int got = runModal(screen, [&] { return screen.exec(); }, [&] {
            whileShown = screen.cursor().shape();
            for (int i = 0; i < keys.size(); ++i) {
                // Taken just before the last key, which may close the screen. True here means that
                // none of the earlier keys did; with a single key it only confirms that the screen
                // was open.
                if (i == keys.size() - 1)
                    openBeforeLast = screen.isVisible();
                // Sent to the window and not to a chosen widget, so the key takes the normal route
                // through whichever control has the focus.
                QTest::keyClick(screen.windowHandle(), Qt::Key(keys[i]));
            }
            // Closes the screen only if the keys did not. Calling done(-1) after Space or Escape
            // could overwrite the result before exec() returns it.
            if (screen.isVisible())
                screen.done(-1);
        });
        QCOMPARE(whileShown, Qt::BlankCursor);
        QVERIFY(openBeforeLast);
        QCOMPARE(got, result);
        // Checked on the closed but still living dialog, and in every row, so the pointer has to
        // return after start, cancel and done(-1) alike.
        QCOMPARE(screen.cursor().shape(), Qt::ArrowCursor);
    }

    // The texts follow the language current when the screen opens, not when it was made.
    void languageAtOpening()
    {
        TBeschreibungDialog screen(2, 1, joystickChosen(), nullptr);
        // Deliberately placed after the constructor: a screen that filled its labels while being
        // built would miss this switch and fail below.
        LanguageScope scope(English);
        QString shown;
        runModal(screen, [&] { return screen.exec(); }, [&] {
            shown = textOf(&screen, "label1");
            screen.done(2);
        });
        QVERIFY(shown.startsWith(QStringLiteral("A digit will appear")));
    }

    // The program-wide reference lives as long as the screen.
    void currentScreen()
    {
        // Also needs the screens of earlier tests to have cleared the reference; they are locals,
        // destroyed when their test function ended.
        QVERIFY(!TBeschreibungDialog::current());
        {
            // The inner block ends the screen's life before the last check, so it is the
            // destructor that must reset the reference to null.
            TBeschreibungDialog screen(1, 1, joystickChosen(), nullptr);
            QCOMPARE(TBeschreibungDialog::current(), &screen);
        }
        QVERIFY(!TBeschreibungDialog::current());
    }
};

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestInstructionScreen)
#include "test_instruction_screen.moc"
