// The options dialog and the steps of the main screen's Einstellungenbutton.
#include "support/Controls.h"
#include "support/DialogDriver.h"

#include "support/MainScreenDriver.h"
#include "gui/main/TOptionenDialog.h"
#include "gui/common/DialogAnswers.h"
#include "core/layout/FrameLayout.h"
#include "gui/common/PictureButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// The dialog's check box for the joystick.
QCheckBox *joystickBox(const QWidget &dialog)
{
    return control<QCheckBox>(&dialog, "Joycheck");
}

// The ways a user can leave the dialog. The rows of steps() expect result 1 from the first two and
// 2 from the other three.
enum class Ending { ConfirmButton, Enter, CancelButton, Escape, CloseMark };

// Works only while the dialog is shown, since the key presses need its window handle. The object
// names run against the roles: "cancelbutton" carries OK and confirms, "okbutton" carries
// Abbrechen and cancels.
void end(TOptionenDialog &d, Ending how)
{
    switch (how) {
    case Ending::ConfirmButton: click(&d, "cancelbutton"); break;
    case Ending::Enter: QTest::keyClick(d.windowHandle(), Qt::Key_Return); break;
    case Ending::CancelButton: click(&d, "okbutton"); break;
    case Ending::Escape: QTest::keyClick(d.windowHandle(), Qt::Key_Escape); break;
    case Ending::CloseMark:
        // The close mark is hit by its position: the click goes to the dialog itself, at the
        // centre of the rectangle the frame layout gives for its width.
        QTest::mouseClick(&d, Qt::LeftButton, {}, FrameLayout::closeMarkRect(d.width()).center());
        break;
    }
}

} // namespace

// Lets Ending be a column of a test table, whose values travel as QVariant. The macro has to stand
// outside the namespace and after the enum.
Q_DECLARE_METATYPE(Ending)

class TestOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    // Pins the layout to the pixel. Each geometry is relative to the control's parent. The
    // confirming button spans x 57 to 194 and the cancelling one starts at 197, which leaves a gap
    // of two pixels.
    void layout()
    {
        TOptionenDialog &d = optionenDialog();
        QCOMPARE(d.size(), QSize(438, 231));
        QCOMPARE(control<QWidget>(&d, "ppp")->geometry(), QRect(23, 47, 392, 160));
        QCOMPARE(control<QLabel>(&d, "Label1")->geometry(), QRect(22, 23, 348, 75));
        QCOMPARE(joystickBox(d)->geometry(), QRect(106, 58, 192, 17));
        QCOMPARE(control<PictureButton>(&d, "cancelbutton")->geometry(), QRect(57, 113, 138, 34));
        QCOMPARE(control<PictureButton>(&d, "okbutton")->geometry(), QRect(197, 113, 138, 34));
        // The member and the object name must lead to the same check box, since the tests find it
        // by name.
        QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("Joycheck")), d.Joycheck);
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("cancelText");
        QTest::newRow("German") << int(German) << QStringLiteral("Optionen") << QStringLiteral("Joystick verwenden")
                                << QStringLiteral("Abbrechen");
        QTest::newRow("English") << int(English) << QStringLiteral("Options") << QStringLiteral("Use Joystick")
                                 << QStringLiteral("Cancel");
    }

    void texts()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, check);
        QFETCH(QString, cancelText);
        // Has to live until exec() has returned, because the texts are read while the dialog runs.
        LanguageScope scope(language);
        TOptionenDialog &d = optionenDialog();
        QString seenCaption, seenCheck, seenConfirm, seenCancel;
        DialogAnswers::reset();
        // Answers the next exec() of this dialog with 2, so nobody has to click. The callback only
        // collects the texts: a QCOMPARE inside it would leave just the lambda and not the test.
        DialogAnswers::setNext(d.objectName(), 2, [&](QDialog &) {
            seenCaption = d.windowTitle();
            seenCheck = joystickBox(d)->text();
            seenConfirm = control<PictureButton>(&d, "cancelbutton")->text();
            seenCancel = control<PictureButton>(&d, "okbutton")->text();
        });
        QCOMPARE(d.exec(), 2);
        DialogAnswers::reset();
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenCheck, check);
        QCOMPARE(seenConfirm, QStringLiteral("OK")); // the same in both languages
        QCOMPARE(seenCancel, cancelText);
    }

    // Without a joystick the check box is greyed: its label stands on the light box like the
    // rest of it, with no band of another colour beside or behind its text. With
    // TAVOK_UPDATE_DOCS set, the English picture goes into docs/.
    void disabledLabelOnTheBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(German);
        QTest::newRow("English") << int(English);
    }
    void disabledLabelOnTheBox()
    {
        QFETCH(int, language);
        LanguageScope scope(language);
        ProgramState &state = programState();
        state.options = OptionsRecord{0, 30};
        // Set before the dialog is run, as the steps of the main screen decide from it whether the
        // box is greyed.
        state.env.JoystickPresent = false;
        TOptionenDialog &d = optionenDialog();
        QImage shot;
        const int got = runModal(d, [] { return runOptionsFromMainScreen(); }, [&] {
            // Grabbed while the dialog is still open and the box disabled; Escape then ends it
            // with result 2.
            shot = d.grab().toImage();
            end(d, Ending::Escape);
        });
        QCOMPARE(got, 2);
        QVERIFY(!joystickBox(d)->isEnabled());
        const QColor box = control<QLabel>(&d, "Label1")->palette().color(QPalette::Window);
        // The picture is in the dialog's coordinates, so the check box is mapped into them from
        // its parent.
        const QRect check(joystickBox(d)->mapTo(&d, QPoint()), joystickBox(d)->size());
        // Right of the text, over the check box's whole height.
        QList<QPoint> background;
        // Both bounds are inclusive: 21 columns by the box's 17 rows make 357 points. The label
        // must end left of this strip in both languages, or its letters would count as another
        // colour.
        for (int x = check.right() - 20; x <= check.right(); ++x) {
            for (int y = check.top(); y <= check.bottom(); ++y)
                background << QPoint(x, y);
        }
        QStringList off;
        for (const QPoint &p : background) {
            if (shot.pixelColor(p) != box)
                off << QStringLiteral("(%1,%2) %3").arg(p.x()).arg(p.y()).arg(shot.pixelColor(p).name());
        }
        // Only the first five deviating points go into the message, which keeps a failure
        // readable.
        QVERIFY2(off.isEmpty(), qPrintable(off.mid(0, 5).join(u' ')));
        const QString docs = qEnvironmentVariable("TAVOK_TEST_DATA") + QStringLiteral("/../docs/");
        // Reached only when the colour check has passed, since a failing QVERIFY2 returns before
        // it. The folder is found relative to TAVOK_TEST_DATA, so that variable must be set as
        // well.
        if (qEnvironmentVariableIsSet("TAVOK_UPDATE_DOCS") && language == English)
            QVERIFY(shot.save(docs + QStringLiteral("options-dialog-en.png")));
    }

    void steps_data()
    {
        // "stored" is the choice before the dialog and "after" the one expected behind it. In the
        // cancelling rows both are equal, whatever was clicked.
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("joystickPresent");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("shownTicked");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("after");

        // Stored 1 shows a tick, the click removes it, and OK returns 1 and writes 0. The same
        // click followed by Abbrechen returns 2 and leaves the 1.
        QTest::newRow("ticked, untick, OK") << 1 << true << true << Ending::ConfirmButton << true << 1 << 0;
        QTest::newRow("unticked, tick, Enter") << 0 << true << true << Ending::Enter << false << 1 << 1;
        QTest::newRow("ticked, keep, OK") << 1 << true << false << Ending::ConfirmButton << true << 1 << 1;
        QTest::newRow("ticked, untick, Abbrechen") << 1 << true << true << Ending::CancelButton << true << 2 << 1;
        QTest::newRow("unticked, tick, Escape") << 0 << true << true << Ending::Escape << false << 2 << 0;
        QTest::newRow("ticked, untick, close mark") << 1 << true << true << Ending::CloseMark << true << 2 << 1;
        // Only 1 ticks the box; confirming then writes 0.
        QTest::newRow("other stored value") << 5 << true << false << Ending::ConfirmButton << false << 1 << 0;
        // No joystick: the box shows the choice, cannot be changed, and OK keeps it.
        QTest::newRow("no joystick, ticked, OK") << 1 << false << true << Ending::ConfirmButton << true << 1 << 1;
        // "toggle" is true although the box is greyed: the click is tried and must have no effect.
        QTest::newRow("no joystick, unticked, Enter") << 0 << false << true << Ending::Enter << false << 1 << 0;
    }

    void steps()
    {
        QFETCH(int, stored);
        QFETCH(bool, joystickPresent);
        QFETCH(bool, toggle);
        QFETCH(Ending, ending);
        QFETCH(bool, shownTicked);
        QFETCH(int, result);
        QFETCH(int, after);

        ProgramState &state = programState();
        state.options = OptionsRecord{stored, 30};
        state.env.JoystickPresent = joystickPresent;
        TOptionenDialog &d = optionenDialog();
        joystickBox(d)->setEnabled(true); // the dialog is shared between the rows

        // Both start as the opposite of what is expected, so the comparisons fail if the steps in
        // the dialog never ran.
        bool ticked = !shownTicked, enabled = !joystickPresent;
        const int got = runModal(d, [&] { return runOptionsFromMainScreen(); }, [&] {
            // Read before the click, to see what the dialog showed on opening.
            ticked = joystickBox(d)->isChecked();
            enabled = joystickBox(d)->isEnabled();
            if (toggle)
                QTest::mouseClick(joystickBox(d), Qt::LeftButton, {}, QPoint(8, 8));
            end(d, ending);
        });
        QCOMPARE(ticked, shownTicked);
        // The box was enabled by hand above, so without a joystick the steps themselves must have
        // greyed it.
        QCOMPARE(enabled, joystickPresent);
        QCOMPARE(got, result);
        QCOMPARE(state.options.useJoystick, after);
        // The second field of the record is not part of the dialog and must come through
        // unchanged, on confirming as on cancelling.
        QCOMPARE(state.options.reserved, 30);
    }

    // The steps of Einstellungenbutton with the dialog answered unseen: what it showed, what it
    // returned, and the stored choice after it.
    void stepsAnswered_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("joystickPresent");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shownTicked");
        QTest::addColumn<int>("after");
        QTest::newRow("untick and confirm") << 1 << true << true << 1 << true << 0;
        QTest::newRow("tick and confirm") << 0 << true << true << 1 << false << 1;
        QTest::newRow("untick and cancel") << 1 << true << true << 2 << true << 1;
        QTest::newRow("other stored value, confirm") << 7 << true << false << 1 << false << 0;
        QTest::newRow("no joystick: the box cannot change") << 0 << false << true << 1 << false << 0;
    }

    void stepsAnswered()
    {
        QFETCH(int, stored);
        QFETCH(bool, joystickPresent);
        QFETCH(bool, toggle);
        QFETCH(int, answer);
        QFETCH(bool, shownTicked);
        QFETCH(int, after);
        ProgramState &state = programState();
        state.options = OptionsRecord{stored, 30};
        state.env.JoystickPresent = joystickPresent;
        joystickBox(optionenDialog())->setEnabled(true); // the dialog is shared between the rows

        // Clears what an earlier row may have left: a failing comparison returns before the reset
        // at the end.
        DialogAnswers::reset();
        bool ticked = !shownTicked;
        QString caption;
        // The cast holds because the answer is registered for the name TOptionenDialog. setNext()
        // is called before the steps run, as the dialog takes its answer on opening.
        DialogAnswers::setNext(QStringLiteral("TOptionenDialog"), answer, [&](QDialog &dialog) {
            auto &d = static_cast<TOptionenDialog &>(dialog);
            ticked = joystickBox(d)->isChecked();
            caption = d.windowTitle();
            // toggle() called from code changes a disabled box too, so the state is asked first,
            // to behave as a user's click would.
            if (toggle && joystickBox(d)->isEnabled())
                joystickBox(d)->toggle();
        });
        QCOMPARE(runOptionsFromMainScreen(), answer);
        // Exactly one dialog was asked, its answer was used up, and no window was left on the
        // screen.
        QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("TOptionenDialog")});
        QVERIFY(!DialogAnswers::pending());
        QVERIFY(!optionenDialog().isVisible());
        // No language is chosen in this test, so it counts on German being the one in force.
        QCOMPARE(caption, QStringLiteral("Optionen"));
        QCOMPARE(ticked, shownTicked);
        QCOMPARE(state.options.useJoystick, after);
        QCOMPARE(state.options.reserved, 30);
        DialogAnswers::reset();
    }

    // The box starts ticked from the stored 1; Space clears it, and Return confirms although the
    // focus is on the box and not on a button, so 0 is stored.
    void spaceTogglesTheBox()
    {
        programState().options = OptionsRecord{1, 30};
        programState().env.JoystickPresent = true;
        TOptionenDialog &d = optionenDialog();
        joystickBox(d)->setEnabled(true);
        const int got = runModal(d, [&] { return runOptionsFromMainScreen(); }, [&] {
            // Space acts on the focused widget, so the box needs the focus first.
            joystickBox(d)->setFocus();
            QTest::keyClick(d.windowHandle(), Qt::Key_Space);
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        });
        QCOMPARE(got, 1);
        QCOMPARE(programState().options.useJoystick, 0);
    }
};

QTEST_MAIN(TestOptionsDialog)
#include "test_options_dialog.moc"
