// The keyboard in every framed dialog: Tab reaches each of its buttons in reading order (OK
// before Abbrechen) and the ring shows where; Enter presses a button the keyboard went to; the
// scroll keys read on in the help and explanation texts.
#include "support/DialogDriver.h"
#include "support/ProgramFixture.h"
#include "support/test_statsfile_helpers.h"

#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "app/UserHistory.h"
#include "gui/common/PictureButton.h"
#include "gui/common/RichEditView.h"
#include "gui/common/TMeldungDialog.h"
#include "gui/common/WindowContext.h"
#include "gui/exercise/TParameterDialog.h"
#include "gui/main/THilfeDialog.h"
#include "gui/main/TOptionenDialog.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "gui/statistics/TFilterDialog.h"
#include "gui/statistics/TGesamtstatistikDialog.h"
#include "gui/statistics/TStatInfoDialog.h"
#include "gui/users/TBenutzerDialog.h"
#include "gui/users/TTextEingabeDialog.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace statsfile_test;

namespace {

// What the main screen's flows hand the statistics windows.
StatisticsContext statisticsContext()
{
    // The braces fill the context by position, so these three values must stay in the order of the
    // fields of StatisticsContext.
    const ProgramState &state = programState();
    return {state.session.UserFileName, state.env.words, state.env.BasisPfad};
}

// Built from the session as it stands at the call. The path is folder plus file name with nothing
// between them, so UserFolder must already end in a separator. lastRun is whatever open() stored
// last: in a full run the TEinzelstatistikDialog row comes before the two rows that call this.
UserHistory userHistory()
{
    const SessionState &session = programState().session;
    return UserHistory(session.UserFolder + session.UserFileName, session.UserFileName, session.lastRun);
}

// The picture buttons a user sees in `dialog`, top row first, each row from the left.
QStringList buttonsInReadingOrder(QWidget *dialog)
{
    QList<PictureButton *> buttons;
    for (PictureButton *b : dialog->findChildren<PictureButton *>()) {
        // isVisibleTo() leaves the dialog's own state out of the question, so the answer is the
        // same before the dialog is shown. Disabled buttons are dropped because Tab skips them.
        if (b->isVisibleTo(dialog) && b->isEnabled())
            buttons.append(b);
    }
    // Buttons may have different parents, so positions are compared in the dialog's coordinates. A
    // row means exactly the same y: (57,113) comes before (197,113), but a button at (300,112)
    // would come before both.
    std::sort(buttons.begin(), buttons.end(), [dialog](const PictureButton *a, const PictureButton *b) {
        const QPoint pa = a->mapTo(dialog, QPoint());
        const QPoint pb = b->mapTo(dialog, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // Object names identify the buttons, not captions, so the result does not depend on the
    // language.
    QStringList names;
    for (const PictureButton *b : buttons)
        names << b->objectName();
    return names;
}

// Sends the key to the widget that has the focus, as a real key press would arrive, and to the
// dialog itself while nothing has it. With the Shift modifier Qt moves the focus backwards.
void pressTab(QWidget *dialog, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
    QTest::keyClick(to, Qt::Key_Tab, modifiers);
}

} // namespace

// The dialogs come from accessor functions and are shared by the rows, so a test that shows one
// hides it again for the next.
class TestDialogKeys : public QObject {
    Q_OBJECT
private:
    ProgramFixture m_program;

    QString basisPfad() const { return m_program.dataFolder(); }

    // The dialog of that name, ready to be shown as its opening step leaves it.
    QWidget *open(const QString &name)
    {
        // Takes a name from a test table and returns the matching dialog filled with data but not
        // shown. An unlisted name gives nullptr, which the callers turn into a test failure.
        SessionState &session = programState().session;
        if (name == QLatin1String("TParameterDialog"))
            return &parameterDialog();
        if (name == QLatin1String("TOptionenDialog"))
            return &optionenDialog();
        if (name == QLatin1String("TEinzelstatistikDialog")) {
            // Also kept in the session, because userHistory() passes lastRun on to the histories
            // of later rows.
            session.lastRun = runWith({{1, 1, 623, 3}, {3, 4, 912, 4}, {2, 0, 3000, 1}, {4, 4, 751, 2}});
            einzelstatistikDialog().hand(session.lastRun, statisticsContext());
            return &einzelstatistikDialog();
        }
        if (name == QLatin1String("TGesamtstatistikDialog")) {
            gesamtstatistikDialog().hand(std::make_shared<UserHistory>(userHistory()), statisticsContext(), {});
            gesamtstatistikDialog().fillList(false);
            return &gesamtstatistikDialog();
        }
        if (name == QLatin1String("TFilterDialog")) {
            // Static, so that the history still exists when the dialog is shown, which happens
            // after this function has returned.
            static UserHistory history;
            history = userHistory();
            filterDialog().hand(history, statisticsContext());
            return &filterDialog();
        }
        if (name == QLatin1String("TBenutzerDialog")) {
            benutzerDialog().BasisPfad = programState().env.BasisPfad;
            benutzerDialog().DialogFolder = basisPfad();
            return &benutzerDialog();
        }
        if (name == QLatin1String("TTextEingabeDialog"))
            return &textEingabeDialog();
        if (name == QLatin1String("THilfeDialog"))
            return &hilfeDialog();
        if (name == QLatin1String("TStatInfoDialog"))
            return &statInfoDialog();
        // The row names carry a suffix: "TMeldungDialog yes/no" passes true for the third argument
        // of prepare(), "TMeldungDialog OK" passes false.
        if (name.startsWith(QLatin1String("TMeldungDialog"))) {
            meldungDialog().prepare(QStringLiteral("Soll die Statistik gedruckt werden?"), QStringLiteral("Frage"),
                                    name.endsWith(QLatin1String("yes/no")), true, 4);
            return &meldungDialog();
        }
        return nullptr;
    }

    // Gives the dialog only once it is the active window, since QApplication::focusWidget(), on
    // which the Tab tests rest, reports nothing for an inactive one. An unknown name and a window
    // that does not become active in time both end in nullptr.
    QWidget *show(const QString &name)
    {
        QWidget *dialog = open(name);
        if (!dialog)
            return nullptr;
        dialog->show();
        dialog->activateWindow();
        // A window shown again is not always made active by the offscreen platform by itself.
        if (!QTest::qWaitForWindowActive(dialog) || !QTest::qWaitFor([dialog] {
                if (QApplication::activeWindow() != dialog)
                    QApplication::setActiveWindow(dialog);
                return QApplication::activeWindow() == dialog;
            }))
            return nullptr;
        return dialog;
    }

private slots:
    // Runs once before the tests. The screen size goes into the state before the window context is
    // made from it. Anna.dat gets two blocks with the same four trials under different dates and
    // headings, in the folder and under the name that userHistory() puts together.
    void initTestCase()
    {
        ProgramState &state = m_program.reset();
        state.env.ScreenWidth = 1024;
        state.env.ScreenHeight = 768;
        setWindowContext(windowContextOf(state.env));
        QVERIFY(LoadGraphics());
        const QList<Trial> trials = {{1, 1, 623, 3}, {3, 4, 912, 4}, {2, 0, 3000, 1}, {4, 4, 751, 2}};
        writeBytes(basisPfad() + QStringLiteral("Anna.dat"),
                   blockText(QStringLiteral("14.12.2026"), "T-131", "Farbe/Wort", trials)
                       + blockText(QStringLiteral("15.12.2026"), "T-242", "Zahl/Anzahl", trials));
        state.session.UserFolder = basisPfad();
        state.session.UserFileName = QStringLiteral("Anna.dat");
    }

    void tabReachesEveryButton_data()
    {
        QTest::addColumn<QString>("dialog");
        // Each row name is also the name that open() looks up, so a new dialog needs an entry here
        // and a branch there.
        for (const char *name : {"TParameterDialog", "TOptionenDialog", "TEinzelstatistikDialog", "TGesamtstatistikDialog",
                                 "TFilterDialog", "TBenutzerDialog", "TTextEingabeDialog", "THilfeDialog", "TStatInfoDialog",
                                 "TMeldungDialog yes/no", "TMeldungDialog OK"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // From the dialog as it opens, Tab goes to its buttons in reading order, each with its ring,
    // and Shift+Tab goes round the other way.
    void tabReachesEveryButton()
    {
        QFETCH(QString, dialog);
        QWidget *d = show(dialog);
        QVERIFY(d);
        const QStringList expected = buttonsInReadingOrder(d);
        QVERIFY(!expected.isEmpty());
        // The buttons in the order Tab first reaches them, and those reached without a ring.
        auto follow = [d](Qt::KeyboardModifiers modifiers, QStringList &reached, QStringList &withoutRing) {
            // 40 presses have to cover at least one full round of the focus stops, other controls
            // included; those are passed over. Only the first visit to a button counts for the
            // order, but the ring is checked on each visit.
            for (int i = 0; i < 40; ++i) {
                pressTab(d, modifiers);
                auto *button = qobject_cast<PictureButton *>(QApplication::focusWidget());
                if (!button)
                    continue;
                if (!button->showsFocusRing())
                    withoutRing << button->objectName();
                if (!reached.contains(button->objectName()))
                    reached << button->objectName();
            }
        };
        QStringList reached, withoutRing;
        follow(Qt::NoModifier, reached, withoutRing);
        QCOMPARE(reached, expected);
        // Back from where Tab left off: the same ring the other way round.
        QStringList back;
        // The way back starts at the button where the first 40 presses ended, so the list starts
        // at an arbitrary place. With buttons A, B, C and the focus on B it reads A, C, B;
        // reversed B, C, A; moving the front to the end twice gives A, B, C.
        follow(Qt::ShiftModifier, back, withoutRing);
        // Hidden before the remaining comparisons, because a failing QCOMPARE leaves the function
        // at once.
        d->hide();
        std::reverse(back.begin(), back.end());
        while (!back.isEmpty() && back.first() != expected.first())
            back.append(back.takeFirst());
        QCOMPARE(back, expected);
        QCOMPARE(withoutRing, QStringList());
    }

    void enterPressesTheButtonTheKeyboardWentTo_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("expected");
        // With 0 tabs Enter meets the dialog as it opens and must confirm. Two tabs move on to the
        // second button, and the same Enter must then return that button's result.
        QTest::newRow("options, Enter confirms") << "TOptionenDialog" << 0 << 1;
        QTest::newRow("options, Tab to OK") << "TOptionenDialog" << 1 << 1;
        QTest::newRow("options, Tab to Abbrechen") << "TOptionenDialog" << 2 << 2;
        QTest::newRow("message box, Enter says yes") << "TMeldungDialog yes/no" << 0 << 6;
        QTest::newRow("message box, Tab to Nein") << "TMeldungDialog yes/no" << 2 << 2;
    }
    void enterPressesTheButtonTheKeyboardWentTo()
    {
        QFETCH(QString, dialog);
        QFETCH(int, tabs);
        QFETCH(int, expected);
        // open() and not show(), because exec() shows the dialog itself.
        auto *d = qobject_cast<QDialog *>(open(dialog));
        QVERIFY(d);
        const int result = runModal(*d, [d] { return d->exec(); }, [d, tabs] {
            for (int i = 0; i < tabs; ++i)
                pressTab(d);
            // Sent to the window, which hands the key to the focused widget. The window handle
            // exists only once the dialog is up, so it is asked for inside the steps.
            QTest::keyClick(d->windowHandle(), Qt::Key_Return);
        });
        QCOMPARE(result, expected);
    }

    void scrollKeys_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("help") << "THilfeDialog";
        QTest::newRow("explanation of the figures") << "TStatInfoDialog";
    }

    // The text never has the focus, yet Page Down shows the next part of it, the arrows move it
    // by a line, End shows its end and Home its beginning again.
    void scrollKeys()
    {
        QFETCH(QString, dialog);
        QWidget *d = show(dialog);
        QVERIFY(d);
        auto *view = d->findChild<RichEditView *>(QStringLiteral("RichEdit"));
        QVERIFY(view);
        QScrollBar *bar = view->verticalScrollBar();
        // Keeps the first Page Down from being cut off at the end. With a page of 300 and a
        // maximum of 200 the bar would stop at 200, and the comparisons with pageStep() would fail
        // for the wrong reason.
        QVERIFY2(bar->maximum() > bar->pageStep(), "the text is longer than two screens");
        QCOMPARE(bar->value(), 0);
        // The starting picture shows later that the text itself moved and came back, not just the
        // value of the bar.
        const QImage first = view->viewport()->grab().toImage();
        auto press = [d](Qt::Key key) { QTest::keyClick(d->windowHandle(), key); };

        press(Qt::Key_PageDown);
        QCOMPARE(bar->value(), bar->pageStep());
        QVERIFY(view->viewport()->grab().toImage() != first);
        press(Qt::Key_Down);
        QCOMPARE(bar->value(), bar->pageStep() + bar->singleStep());
        // Up takes back the single step and Page Up the page, so the bar must land on 0 exactly.
        press(Qt::Key_Up);
        press(Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);
        press(Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        // After Tab to OK the keys still scroll.
        pressTab(d);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("okbutton"));
        // Pressed from the very end, where End left the bar, and with the focus on the button.
        press(Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(view->viewport()->grab().toImage(), first);
        // None of the keys may have closed the dialog.
        QVERIFY(d->isVisible());
        d->hide();
    }
};

// The test class is defined in this source file, so its moc output is included below, after the
// class.
QTEST_MAIN(TestDialogKeys)
#include "test_dialog_keys.moc"
