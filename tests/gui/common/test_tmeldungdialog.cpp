// The program's message box: geometry per line count, buttons, results of keys and clicks.
#include "support/DialogDriver.h"

#include "core/layout/FrameLayout.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"
#include "gui/common/TMeldungDialog.h"
#include "gui/common/WindowContext.h"

#include <QLabel>
#include <QTest>

namespace {

enum class Input { Return, KeypadEnter, Escape, LowerJ, UpperJ, LowerN, UpperN, YesButton, NoButton, CloseMark };

// Call this only while the box is shown: the key cases need its window handle, which is null until
// the native window exists.
void give(TMeldungDialog &box, Input input)
{
    QWindow *w = box.windowHandle();
    switch (input) {
    case Input::Return: QTest::keyClick(w, Qt::Key_Return); break;
    // The keypad's Enter has a key code of its own, so it is tested apart from Return.
    case Input::KeypadEnter: QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); break;
    case Input::Escape: QTest::keyClick(w, Qt::Key_Escape); break;
    case Input::LowerJ: QTest::keyClick(w, 'j'); break;
    case Input::UpperJ: QTest::keyClick(w, 'J', Qt::ShiftModifier); break;
    case Input::LowerN: QTest::keyClick(w, 'n'); break;
    case Input::UpperN: QTest::keyClick(w, 'N', Qt::ShiftModifier); break;
    case Input::YesButton: QTest::mouseClick(box.jabutton, Qt::LeftButton); break;
    case Input::NoButton: QTest::mouseClick(box.neinbutton, Qt::LeftButton); break;
    case Input::CloseMark:
        // The click goes to the box itself, at the spot the frame layout works out from the width,
        // so the test follows if the mark moves.
        QTest::mouseClick(&box, Qt::LeftButton, {}, FrameLayout::closeMarkRect(box.width()).center());
        break;
    }
}

// Pixels of the text field that are not its background.
QRect inkBounds(const QImage &img)
{
    const QRgb background = qRgb(0xD7, 0xFA, 0xF0);
    // Stays empty when nothing is drawn. Blended edge pixels count too, since anything but the
    // exact background is taken as ink.
    QRect bounds;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Prepares the shared box without running it and renders its text field alone. The fixed format
// lets two results be compared pixel by pixel.
QImage grabText(const QString &text, bool centred, int lines)
{
    TMeldungDialog &box = meldungDialog();
    box.prepare(text, QStringLiteral("Hinweis"), false, centred, lines);
    return box.Textfeld->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(Input)

class TestTMeldungDialog : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Undoes the smaller working area that centredOnSmallerWorkingArea sets, so the order of
        // the tests does not matter.
        setWindowContext(WindowContext{});
    }

    void geometry_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("clientHeight");
        // Each line adds 22 pixels, so two more add 44: 84, 128, 172. The panel is 65 higher than
        // the text (84 + 65 = 149) and the box 71 higher than the panel (149 + 71 = 220).
        QTest::newRow("4 lines") << 4 << 149 << 84 << 220;
        QTest::newRow("6 lines") << 6 << 193 << 128 << 264;
        QTest::newRow("8 lines") << 8 << 237 << 172 << 308;
    }

    void geometry()
    {
        QFETCH(int, lines);
        QFETCH(int, panelHeight);
        QFETCH(int, textHeight);
        QFETCH(int, clientHeight);
        TMeldungDialog &box = meldungDialog();
        // A taller box before must not leave anything behind.
        box.prepare(QStringLiteral("vorher"), QStringLiteral("T"), true, true, 8);
        box.prepare(QStringLiteral("Text"), QStringLiteral("Titel"), false, true, lines);

        QCOMPARE(box.size(), QSize(487, clientHeight));
        QCOMPARE(box.ppp->geometry(), QRect(23, 47, 441, panelHeight));
        QCOMPARE(box.Textfeld->geometry(), QRect(23, 19, 394, textHeight));
        // The three labels are nested, each one pixel larger on every side than the one before,
        // hence + 2 and + 4 in height.
        QCOMPARE(box.L3->geometry(), QRect(13, 19, 415, textHeight));
        QCOMPARE(box.L2->geometry(), QRect(12, 18, 417, textHeight + 2));
        QCOMPARE(box.L1->geometry(), QRect(11, 17, 419, textHeight + 4));
        // The button strip is 43 high and sticks to the panel's lower edge: at 4 lines it starts
        // at 149 - 43 = 106.
        QCOMPARE(box.UPanel->geometry(), QRect(0, panelHeight - 43, 441, 43));
        QCOMPARE(box.windowTitle(), QStringLiteral("Titel"));

        // Shown, the box sits in the middle of the working area.
        QPoint shownAt;
        // The position is read while the box is open, because showing it is what centres it.
        // done(2) then ends exec() with 2.
        const int result = runModal(box, [&] { return box.exec(); }, [&] {
            shownAt = box.pos();
            box.done(2);
        });
        QCOMPARE(result, 2);
        // Integer halves: (1024 - 487) / 2 = 268, and at 4 lines (768 - 220) / 2 = 274.
        QCOMPARE(shownAt, QPoint((1024 - 487) / 2, (768 - clientHeight) / 2));
    }

    void centredOnSmallerWorkingArea()
    {
        setWindowContext({QRect(0, 0, 800, 600), false, {}, 1024, {}});
        TMeldungDialog &box = meldungDialog();
        // Puts the box somewhere wrong first, so a position left by an earlier test cannot pass.
        box.move(3, 3);
        QPoint shownAt;
        box.prepare(QStringLiteral("Text"), QStringLiteral("Titel"), true, false, 6);
        runModal(box, [&] { return box.exec(); }, [&] {
            shownAt = box.pos();
            box.done(2);
        });
        // (800 - 487) / 2 = 156 and (600 - 264) / 2 = 168, where 264 is the height for 6 lines.
        QCOMPARE(shownAt, QPoint(156, 168));
    }

    void buttons_data()
    {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("yesCaption");
        QTest::addColumn<QString>("noCaption");
        QTest::addColumn<int>("noLeft");
        // An OK box uses the no button as its OK and centres it: (441 - 138) / 2 = 151. Beside a
        // yes button, which ends at 80 + 138 = 218, it moves to 225.
        QTest::newRow("OK box German") << false << int(German) << QString() << QStringLiteral("OK") << 151;
        QTest::newRow("OK box English") << false << int(English) << QString() << QStringLiteral("OK") << 151;
        QTest::newRow("yes/no German") << true << int(German) << QStringLiteral("Ja") << QStringLiteral("Nein") << 225;
        QTest::newRow("yes/no English") << true << int(English) << QStringLiteral("Yes") << QStringLiteral("No") << 225;
    }

    void buttons()
    {
        QFETCH(bool, yesNo);
        QFETCH(int, language);
        QFETCH(QString, yesCaption);
        QFETCH(QString, noCaption);
        QFETCH(int, noLeft);
        LanguageScope scope(language);
        // Tells a translation that did not load apart from a wrong caption.
        if (language == English)
            QVERIFY(scope.englishLoaded());
        TMeldungDialog &box = meldungDialog();
        // The other kind of box first, so that nothing is kept from it.
        box.prepare(QStringLiteral("x"), QStringLiteral("x"), !yesNo, true, 4);

        bool yesVisible = false, yesEnabled = false;
        QString yesText, noText;
        QRect noGeometry, yesGeometry;
        box.prepare(QStringLiteral("Frage?"), QStringLiteral("Titel"), yesNo, true, 4);
        // Read while the box is open, since a child of a hidden window is not visible whatever its
        // own state.
        runModal(box, [&] { return box.exec(); }, [&] {
            yesVisible = box.jabutton->isVisible();
            yesEnabled = box.jabutton->isEnabled();
            yesText = box.jabutton->text();
            noText = box.neinbutton->text();
            noGeometry = box.neinbutton->geometry();
            yesGeometry = box.jabutton->geometry();
            box.done(2);
        });
        QCOMPARE(yesVisible, yesNo);
        QCOMPARE(yesEnabled, yesNo);
        // In an OK box the yes button is hidden, so its caption and place are of no concern.
        if (yesNo) {
            QCOMPARE(yesText, yesCaption);
            QCOMPARE(yesGeometry, QRect(80, 3, 138, 34));
        }
        QCOMPARE(noText, noCaption);
        QCOMPARE(noGeometry, QRect(noLeft, 3, 138, 34));
    }

    void results_data()
    {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<int>("language");
        QTest::addColumn<Input>("input");
        QTest::addColumn<int>("result");

        // 6 stands for yes and 2 for no or closing, in both kinds of box. So Return gives 6 in an
        // OK box too, while a click on OK gives 2, as that is the no button.
        const struct {
            const char *name;
            Input input;
            int result;
        } inputs[] = {
            {"Return", Input::Return, 6},       {"keypad Enter", Input::KeypadEnter, 6},
            {"Escape", Input::Escape, 2},       {"j", Input::LowerJ, 6},
            {"J", Input::UpperJ, 6},            {"n", Input::LowerN, 2},
            {"N", Input::UpperN, 2},            {"yes button", Input::YesButton, 6},
            {"no/OK button", Input::NoButton, 2}, {"close mark", Input::CloseMark, 2},
        };
        // Ten inputs in two languages make 20 rows for yes/no, and 18 for OK without the yes
        // button. The keys j and n hold in English as well.
        for (bool yesNo : {false, true}) {
            for (int language : {int(German), int(English)}) {
                for (const auto &in : inputs) {
                    if (!yesNo && in.input == Input::YesButton)
                        continue; // hidden in an OK box
                    const QByteArray name = QByteArray(yesNo ? "yes/no " : "OK ")
                        + (language == German ? "German " : "English ") + in.name;
                    QTest::newRow(name.constData()) << yesNo << language << in.input << in.result;
                }
            }
        }
    }

    void results()
    {
        QFETCH(bool, yesNo);
        QFETCH(int, language);
        QFETCH(Input, input);
        QFETCH(int, result);
        LanguageScope scope(language);
        TMeldungDialog &box = meldungDialog();
        // Goes through Meldungsfenster, as the program's callers do, and gives the input to the
        // shared box which that call opens.
        const int got = runModal(box,
            [&] { return int(Meldungsfenster(QStringLiteral("Wirklich?"), QStringLiteral("Frage"), {yesNo, 4, true})); },
            [&] { give(box, input); });
        QCOMPARE(got, result);
        // The box is reused, so it must be hidden again before the next call.
        QVERIFY(!box.isVisible());
    }

    void otherKeysKeepTheBoxOpen()
    {
        TMeldungDialog &box = meldungDialog();
        bool stillOpen = false;
        const int got = runModal(box,
            [&] { return int(Meldungsfenster(QStringLiteral("Text"), QStringLiteral("T"), MessageOptions::question(4))); },
            [&] {
                QTest::keyClick(box.windowHandle(), Qt::Key_X);
                // Space would press a button that has the focus, so it belongs among the keys that
                // must do nothing.
                QTest::keyClick(box.windowHandle(), Qt::Key_Space);
                QTest::keyClick(box.windowHandle(), 'y'); // English "yes" is not a key of the box
                stillOpen = box.isVisible();
                // None of the keys above may close the box, so the callback has to, or the call
                // would not return.
                box.done(2);
            });
        QVERIFY(stillOpen);
        QCOMPARE(got, 2);
    }

    void textAlignment()
    {
        const QImage centred = grabText(QStringLiteral("kurz"), true, 6);
        const QImage left = grabText(QStringLiteral("kurz"), false, 6);
        const QRect c = inkBounds(centred), l = inkBounds(left);
        // Comes first because an empty rectangle has its left at 0 and would pass the next check.
        QVERIFY(!c.isEmpty() && !l.isEmpty());
        // Left-aligned text begins at the left; centred text around the middle.
        QVERIFY2(l.left() < 5, qPrintable(QString::number(l.left())));
        // The middle of the ink is compared with the middle of the field, 394 / 2 = 197.
        QVERIFY(qAbs((c.left() + c.right()) / 2 - centred.width() / 2) < 5);
        // Both are centred vertically.
        for (const QRect &r : {c, l})
            QVERIFY(qAbs((r.top() + r.bottom()) / 2 - centred.height() / 2) < 6);
    }

    void longTextIsCutAtTheBottom()
    {
        // Each line carries its number, so showing a different part of the text would change the
        // picture.
        QStringList lines;
        for (int i = 1; i <= 20; ++i)
            lines << QStringLiteral("Zeile %1").arg(i);
        // The box shows the same first lines for the long text as for a slightly too long one.
        const QImage tooLong = grabText(lines.mid(0, 6).join(QLatin1Char('\n')), false, 4);
        // Had the overlong text been centred vertically, 20 lines would show another section than
        // 6, and the pictures would differ.
        const QImage veryLong = grabText(lines.join(QLatin1Char('\n')), false, 4);
        QCOMPARE(veryLong, tooLong);
        // The ink starts near the upper edge, so what is cut off is the end of the text.
        QVERIFY(inkBounds(veryLong).top() < 8);
    }

    void texts_of_a_call_replace_the_last()
    {
        TMeldungDialog &box = meldungDialog();
        // Differs from the second call in every argument, so any setting that is not replaced
        // shows up below.
        box.prepare(QStringLiteral("erste"), QStringLiteral("Eins"), true, true, 8);
        box.prepare(QStringLiteral("zweite"), QStringLiteral("Zwei"), false, false, 4);
        QCOMPARE(box.Textfeld->text(), QStringLiteral("zweite"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Zwei"));
        QCOMPARE(box.height(), 220);
        // Tested as a bit, because the alignment may hold a vertical flag as well.
        QVERIFY(box.Textfeld->alignment() & Qt::AlignLeft);
    }
};

QTEST_MAIN(TestTMeldungDialog)
#include "test_tmeldungdialog.moc"
