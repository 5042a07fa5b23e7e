// The settings dialog before a run: the corrections of Start and of every closing, the
// notice, the captions in both languages, the keys, and what the exercise flow takes from it.
#include "support/DialogDriver.h"

#include "support/MainScreenDriver.h"
#include "core/exercise/SettingsCorrection.h"
#include "gui/exercise/TBeschreibungDialog.h"
#include "gui/exercise/TParameterDialog.h"
#include "gui/common/DialogAnswers.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/NumberEdit.h"
#include "gui/common/PictureButton.h"
#include "gui/common/SpinButton.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Types `text` into `edit` over whatever it holds, with real key presses.
void typeInto(NumberEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // The Backspace is needed for an empty `text`: keyClicks() then sends no key, so the selection
    // alone would leave the old value standing and the empty-count and empty-time rows would test
    // nothing.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The dialog keeps its edits and radio buttons from one opening to the next, so the tests need one
// known starting point: 3000 ms, 20 rounds and the first choice of each radio group.
void resetDialog(TParameterDialog &d)
{
    d.ZeitSpin->setValue(3000);
    d.Durchspin->setValue(20);
    d.VersionRadio1->setChecked(true);
    d.PosRadio1->setChecked(true);
    d.AntRadio1->setChecked(true);
}

} // namespace

// The tests share one TParameterDialog and one programState(). They may depend only on what init()
// sets up, not on the order in which they run.
class TestSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each test function and again before each data row, so answers queued
    // or settings stored by one row do not reach the next.
    void init()
    {
        MessageBoxAnswers::reset();
        DialogAnswers::reset();
        programState().session.runSettings = RunSettings();
        resetDialog(parameterDialog());
    }

    // What Start makes of a count typed with real key presses into a count edit: the edit keeps
    // digits only, and a text of blanks only still means an empty edit.
    void startDecision_data()
    {
        QTest::addColumn<QString>("typed");
        // `kept` is the edit's text after typing, `count` the number decideStart() makes of it.
        // `corrected` does not mean merely that the number changed: 3 becomes 4 with `corrected`
        // false.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("corrected");
        QTest::newRow("20 closes") << "20" << "20" << 20 << true << false;
        // Counts not divisible by 4 go down to the next multiple: 21 / 4 is 5 in whole numbers,
        // and 5 * 4 gives 20. The dialog then stays open so that the user sees the new value.
        QTest::newRow("21 lowered to 20") << "21" << "21" << 20 << false << true;
        QTest::newRow("23 lowered to 20") << "23" << "23" << 20 << false << true;
        // Below 4, rounding down would give 0 rounds, so the count is raised to 4 instead, and
        // this case closes without a correction being reported.
        QTest::newRow("0 raised to 4, closes") << "0" << "0" << 4 << true << false;
        QTest::newRow("3 raised to 4, closes") << "3" << "3" << 4 << true << false;
        QTest::newRow("empty taken as 0") << "" << "" << 4 << true << false;
        QTest::newRow("blanks taken as 0") << "   " << "" << 4 << true << false;
        QTest::newRow("250 lowered to 248") << "250" << "250" << 248 << false << true;
        // 248 is divisible by 4, so Start accepts it. The limit of 200 is not part of this
        // decision; it is applied on closing, as the 250 row of startAndClosing_data() shows.
        QTest::newRow("248 closes above the maximum") << "248" << "248" << 248 << true << false;
        QTest::newRow("2 4 is 24, not 0") << "2 4" << "24" << 24 << true << false;
        QTest::newRow("blanks around 21") << " 21 " << "21" << 20 << false << true;
        // Five keys are typed into an edit made for three, yet all three digits arrive, so the
        // blanks take up no room. Then 199 / 4 is 49, and 49 * 4 gives 196.
        QTest::newRow("1 9 9 is 199") << "1 9 9" << "199" << 196 << false << true;
    }

    void startDecision()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, count);
        QFETCH(bool, close);
        QFETCH(bool, corrected);
        NumberEdit edit(3);
        edit.setFocus();
        QTest::keyClicks(&edit, typed);
        // Checking the text first separates the two stages: a failure here lies in the edit's
        // filtering, one further down in decideStart().
        QCOMPARE(edit.text(), kept);
        const StartDecision d = decideStart(edit.text());
        QCOMPARE(d.count, count);
        QCOMPARE(d.close, close);
        QCOMPARE(d.corrected, corrected);
        // A text of blanks only, however it came into the edit, is an empty count.
        if (typed.trimmed().isEmpty())
            QCOMPARE(decideStart(typed).count, count);
    }

    // Typed into the real dialog, then Enter (and Enter again when it stayed open).
    void startAndClosing_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("count");
        // `notices` serves twice: as the number of message boxes expected and, when above 0, as
        // the sign that the first Enter must leave the dialog open.
        QTest::addColumn<int>("notices");
        QTest::addColumn<QString>("countAfterFirstStart");
        QTest::addColumn<int>("finalTime");
        QTest::addColumn<int>("finalCount");
        QTest::newRow("21: notice, open with 20, then closes") << "3000" << "21" << 1 << "20" << 3000 << 20;
        QTest::newRow("0 becomes 4 and closes at once") << "3000" << "0" << 0 << "4" << 3000 << 4;
        QTest::newRow("empty count becomes 4 and closes") << "3000" << "" << 0 << "4" << 3000 << 4;
        // Both corrections in turn: the first Enter lowers 250 to 248 with a notice and stays
        // open, the second accepts 248 because it is divisible by 4, and closing then limits it to
        // 200.
        QTest::newRow("250: 248 with notice, 200 on closing") << "3000" << "250" << 1 << "248" << 3000 << 200;
        QTest::newRow("1234 ms kept as typed") << "1234" << "20" << 0 << "20" << 1234 << 20;
        // The time is corrected without a notice and without keeping the dialog open: 300 is
        // raised to the lower limit of 500, and in the next row 9999 drops to 5000.
        QTest::newRow("300 ms raised to 500") << "300" << "20" << 0 << "20" << 500 << 20;
        QTest::newRow("9999 ms lowered to 5000") << "9999" << "8" << 0 << "8" << 5000 << 8;
        QTest::newRow("empty time becomes 3000") << "" << "12" << 0 << "12" << 3000 << 12;
        QTest::newRow("blank time becomes 3000") << "  " << "200" << 0 << "200" << 3000 << 200;
        QTest::newRow("blanks between digits are not kept") << "1 500" << "2 4" << 0 << "24" << 1500 << 24;
    }

    void startAndClosing()
    {
        QFETCH(QString, time);
        QFETCH(QString, count);
        QFETCH(int, notices);
        QFETCH(QString, countAfterFirstStart);
        QFETCH(int, finalTime);
        QFETCH(int, finalCount);
        TParameterDialog &d = parameterDialog();
        // The answers must be queued before the dialog opens, because the notice is asked while
        // the key press inside exec() is still being handled.
        MessageBoxAnswers::setNext({2, 2});
        bool openAfterFirst = false;
        QString shownAfterFirst;
        int spinAfterFirst = 0;
        // The first lambda opens the dialog and supplies the result, the second acts on it while
        // it is open. What the first Enter did has to be recorded in there, since closing may
        // change the same edits again.
        const int result = runModal(d, [&] { return d.exec(); }, [&] {
            typeInto(d.ZeitSpin, time);
            typeInto(d.Durchspin, count);
            // The key goes to the window, not to a chosen widget, so it takes the path of a real
            // key press to whatever holds the focus, here the count edit filled last.
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
            openAfterFirst = d.isVisible();
            shownAfterFirst = d.Durchspin->text();
            spinAfterFirst = d.DurchSpinButton->value();
            if (d.isVisible())
                QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        });
        QCOMPARE(result, 1);
        QCOMPARE(openAfterFirst, notices > 0);
        QCOMPARE(shownAfterFirst, countAfterFirstStart);
        // With 250 typed, the edit shows 248 while the spin button can hold no more than 200; with
        // 21 typed, both are at 20.
        if (notices > 0) // the spin button holds the corrected count within its limits
            QCOMPARE(spinAfterFirst, std::min(countAfterFirstStart.toInt(), 200));
        const QStringList asked = MessageBoxAnswers::askedTexts();
        QCOMPARE(asked.size(), notices);
        for (const QString &text : asked)
            QCOMPARE(text, QStringLiteral(
                               "Die Anzahl der Durchgänge wurde auf einen durch 4 teilbaren Wert korrigiert."));
        // Read after exec() has returned, so these texts include the corrections of closing, and
        // chosenSettings() has to agree with them.
        QCOMPARE(d.ZeitSpin->text(), QString::number(finalTime));
        QCOMPARE(d.Durchspin->text(), QString::number(finalCount));
        QCOMPARE(d.chosenSettings(1).timeLimitMs, finalTime);
        QCOMPARE(d.chosenSettings(1).trialCount, finalCount);
    }

    // The notice in both languages: 6 lines, centred, OK only (what TMeldungDialog gets is
    // checked through the text asked and its caption in the window).
    void correctionNotice_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German") << int(German)
                                << "Die Anzahl der Durchgänge wurde auf einen durch 4 teilbaren Wert korrigiert."
                                << "Hinweis";
        QTest::newRow("English") << int(English)
                                 << "The number of rounds was corrected to a value that can be devided by 4."
                                 << "Info";
    }

    void correctionNotice()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        // Set before the dialog opens and held to the end of the function, so that both the
        // opening and the notice run in this language.
        LanguageScope scope(language);
        TParameterDialog &d = parameterDialog();
        // 21 is not divisible by 4, which makes Start ask the notice.
        d.Durchspin->setValue(21);
        QString shownText, shownCaption;
        bool stillOpen = false;
        // The timer has to be started before the click: mouseClick() returns only when the box has
        // been answered, and the timer fires in the box's own event loop.
        runModal(d, [&] { return d.exec(); }, [&] {
            // The real message box, answered once it is on screen.
            QTimer::singleShot(0, [&] {
                QWidget *box = QApplication::activeModalWidget();
                // Without a notice, the settings dialog itself would be the active modal widget
                // and would receive the Return. Skipping it leaves the shown texts empty, so the
                // comparisons below fail.
                if (box && box != &d) {
                    shownCaption = box->windowTitle();
                    if (auto *label = box->findChild<QLabel *>(QStringLiteral("Textfeld")))
                        shownText = label->text();
                    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
                }
            });
            QTest::mouseClick(d.okbutton, Qt::LeftButton);
            // Has to be read before done(2), which closes the dialog in either case.
            stillOpen = d.isVisible();
            d.done(2);
        });
        QVERIFY(stillOpen);
        QCOMPARE(shownText, text);
        QCOMPARE(shownCaption, caption);
    }

    void captions_data()
    {
        QTest::addColumn<int>("language");
        // The order must match the order in which captions() collects: window title, the two
        // buttons, NL1 to NL5, the eight radio buttons, then the unit label.
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << int(German)
                                << QStringList{"Parameter", "Starten", "Abbrechen", "Version:", "Position:",
                                               "Antwort:", "Zeitvorgabe:", "Anzahl Durchgänge:", "Version 1",
                                               "Version 2", "Version 3", "Version 4", "Fest", "Zufall",
                                               "optisch", "akustisch", "ms"};
        QTest::newRow("English") << int(English)
                                 << QStringList{"Parameter", "Start", "Cancel", "Version:", "Position:", "Answer:",
                                                "Interval:", "Rounds:", "version 1", "version 2", "version 3",
                                                "version 4", "steady", "random", "optical", "acoustic", "ms"};
    }

    // Set on every opening from the language current then.
    void captions()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        TParameterDialog &d = parameterDialog();
        // The dialog is opened once in the other language first. Otherwise captions left over from
        // an earlier opening could already be right and hide that this opening did not set them.
        for (int other : {German, English}) {
            if (other == language)
                continue;
            LanguageScope first(other);
            runModal(d, [&] { return d.exec(); }, [&] { d.done(2); });
        }
        LanguageScope scope(language);
        QStringList shown;
        runModal(d, [&] { return d.exec(); }, [&] {
            shown << d.windowTitle() << d.okbutton->text() << d.cancelbutton->text();
            for (QLabel *l : {d.NL1, d.NL2, d.NL3, d.NL4, d.NL5})
                shown << l->text();
            for (QRadioButton *r : {d.VersionRadio1, d.VersionRadio2, d.VersionRadio3, d.VersionRadio4, d.PosRadio1,
                                    d.PosRadio2, d.AntRadio1, d.AntRadio2})
                shown << r->text();
            shown << d.msLabel->text();
            d.done(2);
        });
        QCOMPARE(shown, texts);
    }

    // HBut1, out of sight, holds the focus on every opening; Space on it starts, Escape cancels.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("focusOnEdit");
        // 1 is the result of Start and 2 that of Cancel, the same value the other tests pass to
        // done() to close the dialog.
        QTest::addColumn<int>("result");
        QTest::newRow("Space on HBut1 starts") << int(Qt::Key_Space) << false << 1;
        QTest::newRow("Enter starts") << int(Qt::Key_Return) << false << 1;
        QTest::newRow("Enter in an edit starts") << int(Qt::Key_Return) << true << 1;
        QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false << 2;
        QTest::newRow("Escape in an edit cancels") << int(Qt::Key_Escape) << true << 2;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, focusOnEdit);
        QFETCH(int, result);
        TParameterDialog &d = parameterDialog();
        // The focus left on an edit last time does not stay there.
        runModal(d, [&] { return d.exec(); }, [&] {
            d.Durchspin->setFocus();
            d.done(2);
        });
        QWidget *focused = nullptr;
        const int got = runModal(d, [&] { return d.exec(); }, [&] {
            // Taken before the test moves the focus itself. focusWidget() names the child that
            // would get the focus, so it does not depend on the window being active.
            focused = d.focusWidget();
            if (focusOnEdit)
                d.ZeitSpin->setFocus();
            QTest::keyClick(d.windowHandle(), Qt::Key(key));
        });
        QCOMPARE(focused, static_cast<QWidget *>(d.HBut1));
        // The button is moved out of the visible area and not hidden, because a hidden widget
        // cannot hold the keyboard focus.
        QVERIFY(d.HBut1->x() < 0);
        QCOMPARE(got, result);
    }

    // The look: panel, buttons, centred on the working area.
    void layout()
    {
        TParameterDialog &d = parameterDialog();
        QRect geometry;
        runModal(d, [&] { return d.exec(); }, [&] {
            geometry = d.geometry();
            d.done(2);
        });
        QCOMPARE(d.ppp->size(), QSize(408, 353));
        // The buttons stand 5 pixels apart: 64 + 138 is 202, and the second starts at 207. It ends
        // at 345, which leaves 63 of the panel's 408 on the right against 64 on the left.
        QCOMPARE(d.okbutton->geometry(), QRect(64, 311, 138, 34));
        QCOMPARE(d.cancelbutton->geometry(), QRect(207, 311, 138, 34));
        const ProgramEnvironment &env = programState().env;
        // The working area need not start at 0, so its offset is added after halving the free
        // width. With an offset of 0, a width of 1920 and a window 408 wide, left is 756.
        QCOMPARE(geometry.left(), env.WorkingLeft + (env.ScreenWidth - geometry.width()) / 2);
        QCOMPARE(geometry.top(), env.WorkingTop + (env.ScreenHeight - geometry.height()) / 2);
        // The lengths alone do not keep values in range: four digits allow 9999 and three allow
        // 999, so the corrections on closing are still needed.
        QCOMPARE(d.ZeitSpin->maxLength(), 4);
        QCOMPARE(d.Durchspin->maxLength(), 3);
        QCOMPARE(d.ZeitSpin->alignment(), Qt::AlignCenter);
    }

    // The spin buttons step from the edit's value, write every change into it and stop at
    // their limits.
    void spinButtons()
    {
        TParameterDialog &d = parameterDialog();
        // 1234 lies off the round hundreds on purpose: the step adds 100 to the value as it stands
        // and gives 1334, not 1300.
        d.ZeitSpin->setValue(1234);
        d.Durchspin->setValue(8);
        QStringList seen;
        runModal(d, [&] { return d.exec(); }, [&] {
            QTest::mouseClick(d.ZeitSpinbutton->upButton(), Qt::LeftButton);
            QTest::mouseClick(d.DurchSpinButton->downButton(), Qt::LeftButton);
            seen << d.ZeitSpin->text() << d.Durchspin->text();
            // The count is already at its lower limit after 8 - 4, so this second click must leave
            // it at 4.
            QTest::mouseClick(d.DurchSpinButton->downButton(), Qt::LeftButton);
            seen << d.Durchspin->text();
            // 4990 lies within the limits, so closing by Escape keeps it. On the next opening a
            // step of 100 would reach 5090 and is cut to 5000.
            typeInto(d.ZeitSpin, QStringLiteral("4990"));
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        });
        QCOMPARE(seen, (QStringList{"1334", "4", "4"}));
        // Opened again, the spin button starts from what was typed and stops at 5000.
        runModal(d, [&] { return d.exec(); }, [&] {
            QTest::mouseClick(d.ZeitSpinbutton->upButton(), Qt::LeftButton);
            seen << d.ZeitSpin->text();
            d.done(2);
        });
        QCOMPARE(seen.last(), QStringLiteral("5000"));
    }

    // Start through the flow: the choices become RunSettings for the group pressed, and the
    // next opening, for either group, offers them again.
    void choicesKeptAcrossGroups()
    {
        TParameterDialog &d = parameterDialog();
        // After Start the flow goes on to TBeschreibungDialog. Its answer is queued beforehand
        // because runExerciseFromMainScreen() is still running when that dialog is due.
        DialogAnswers::setNext(QStringLiteral("TBeschreibungDialog"), 2);
        runModal(d, [&] { runExerciseFromMainScreen(1); return 0; }, [&] {
            // The click is placed near the left edge because a radio button reacts only on its
            // indicator and text; the default point, the widget's centre, can miss both on a wide
            // button.
            QTest::mouseClick(d.VersionRadio3, Qt::LeftButton, {}, QPoint(8, 10));
            QTest::mouseClick(d.PosRadio2, Qt::LeftButton, {}, QPoint(8, 10));
            QTest::mouseClick(d.AntRadio2, Qt::LeftButton, {}, QPoint(8, 10));
            typeInto(d.ZeitSpin, QStringLiteral("1500"));
            // 12 is divisible by 4 and 1500 lies within the limits, so one click on Start closes
            // the dialog and the values arrive unchanged.
            typeInto(d.Durchspin, QStringLiteral("12"));
            QTest::mouseClick(d.okbutton, Qt::LeftButton);
        });
        const RunSettings expected{1, 3, 1500, 12, AcousticFeedback, RandomPositions};
        RunSettings s = programState().session.runSettings;
        QCOMPARE((QList<int>{s.group, s.version, s.timeLimitMs, s.trialCount, s.feedbackMode, s.positionMode}),
                 (QList<int>{expected.group, expected.version, expected.timeLimitMs, expected.trialCount,
                             expected.feedbackMode, expected.positionMode}));

        DialogAnswers::setNext(QStringLiteral("TBeschreibungDialog"), 2);
        bool version3 = false, random = false, acoustic = false;
        // Nothing is reset between the two runs and nothing is chosen here, so Enter must give the
        // same settings as before, with only the group changed to 2.
        runModal(d, [&] { runExerciseFromMainScreen(2); return 0; }, [&] {
            version3 = d.VersionRadio3->isChecked();
            random = d.PosRadio2->isChecked();
            acoustic = d.AntRadio2->isChecked();
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        });
        QVERIFY(version3 && random && acoustic);
        s = programState().session.runSettings;
        QCOMPARE((QList<int>{s.group, s.version, s.timeLimitMs, s.trialCount, s.feedbackMode, s.positionMode}),
                 (QList<int>{2, 3, 1500, 12, AcousticFeedback, RandomPositions}));
    }

    // Cancel leaves RunSettings as they were; the dialog keeps what was typed, corrected.
    void cancelKeepsRunSettings()
    {
        TParameterDialog &d = parameterDialog();
        // The stored values differ both from the dialog's starting values and from what is entered
        // below, so anything written on Cancel would show up.
        RunSettings before;
        before.version = 2;
        before.trialCount = 40;
        programState().session.runSettings = before;
        runModal(d, [&] { runExerciseFromMainScreen(2); return 0; }, [&] {
            QTest::mouseClick(d.VersionRadio4, Qt::LeftButton, {}, QPoint(8, 10));
            typeInto(d.ZeitSpin, QStringLiteral("300"));
            // Cancel applies the limits of closing too: 999 becomes 200 and 300 ms becomes 500,
            // though neither reaches RunSettings.
            typeInto(d.Durchspin, QStringLiteral("999"));
            QTest::mouseClick(d.cancelbutton, Qt::LeftButton);
        });
        const RunSettings &after = programState().session.runSettings;
        QCOMPARE(after.group, before.group);
        QCOMPARE(after.version, 2);
        QCOMPARE(after.trialCount, 40);
        QCOMPARE(after.timeLimitMs, before.timeLimitMs);
        QVERIFY(d.VersionRadio4->isChecked());
        QCOMPARE(d.ZeitSpin->text(), QStringLiteral("500"));
        QCOMPARE(d.Durchspin->text(), QStringLiteral("200"));
    }
};

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
