// Picture buttons: the face for each state, the caption, and a usable face without pictures.
#include "core/pictures/BitmapList.h"
#include "gui/common/PictureButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>

namespace {

// Nine plates in different solid colours, so that one pixel tells which item a button has drawn:
// item 3 is (60, 100, 140), item 4 (80, 100, 120), item 5 (100, 100, 100).
BitmapList solidFaces()
{
    QList<QImage> images;
    for (int i = 0; i < 9; ++i) {
        QImage img(138, 34, QImage::Format_RGB888);
        img.fill(QColor(20 * i, 100, 200 - 20 * i));
        images.append(img);
    }
    BitmapList list;
    list.setImages(images);
    return list;
}

// grab() renders the button even while it is not shown. As the plates are solid, one pixel near
// the corner identifies the face.
QRgb corner(PictureButton &b)
{
    return b.grab().toImage().pixel(2, 2);
}

// Sends the event straight to the button, so the result does not depend on where the real pointer
// is. sendEvent returns after the event is handled, so the caller can check the face at once.
void hover(PictureButton &b, bool in)
{
    if (in) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &e);
    } else {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&b, &e);
    }
}

} // namespace

class TestPictureButton : public QObject {
    Q_OBJECT
private slots:
    void faceFollowsTheState_data()
    {
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("item");
        QTest::newRow("at rest") << false << false << true << 3;
        QTest::newRow("pointer over") << true << false << true << 4;
        QTest::newRow("pressed") << true << true << true << 5;
        // Being disabled wins over the pointer: the rest face 3 is expected, not 4.
        QTest::newRow("disabled, pointer over") << true << false << false << 3;
    }

    void faceFollowsTheState()
    {
        QFETCH(bool, over);
        QFETCH(bool, down);
        QFETCH(bool, enabled);
        QFETCH(int, item);
        const BitmapList faces = solidFaces();
        // The button gets the list's address, so the list is declared first and outlives it.
        PictureButton b(&faces, 3, 4, 5);
        b.resize(138, 34);
        b.setEnabled(enabled);
        hover(b, over);
        b.setDown(down);
        // The item number shows what the button chose, the pixel what it painted; both must agree.
        QCOMPARE(b.currentItem(), item);
        QCOMPARE(corner(b), faces.image(item).pixel(2, 2));
        // Taking the pointer and the press away must bring back the rest face in each row.
        hover(b, false);
        b.setDown(false);
        QCOMPARE(corner(b), faces.image(3).pixel(2, 2));
    }

    void captionDrawnInItsColour()
    {
        const BitmapList faces = solidFaces();
        PictureButton b(&faces, 6, 7, 8);
        b.resize(138, 34);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(13);
        f.setBold(true);
        b.setFont(f);
        // This colour has a green of 220 while the plates all have 100, so a matching pixel can
        // only come from the caption.
        b.setCaptionColour(QColor(0xD2, 0xDC, 0xF0));
        b.setText(QStringLiteral("Anzeigen"));
        const QImage img = b.grab().toImage();
        int inCaptionColour = 0;
        // Starts null; uniting it with each matching pixel makes it the bounding box of the
        // caption. The mask 0xFFFFFF leaves the alpha byte out of the comparison.
        QRect where;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == 0xD2DCF0) {
                    ++inCaptionColour;
                    where |= QRect(x, y, 1, 1);
                }
        QVERIFY(inCaptionColour > 20);
        // 69 and 17 are half of 138 and 34. The three pixels allow for side bearings and for the
        // "g" that hangs below the baseline.
        QVERIFY(qAbs(where.center().x() - 69) <= 3);
        QVERIFY(qAbs(where.center().y() - 17) <= 3);
    }

    void withoutPicturesStillAButton()
    {
        const BitmapList empty;
        PictureButton b(&empty, 3, 4, 5);
        b.resize(138, 34);
        b.setText(QStringLiteral("OK"));
        const QImage rest = b.grab().toImage();
        // A plain blue plate stands in for the missing picture.
        const QColor plate = rest.pixelColor(10, 10);
        // The margin of 40 rules out grey, black and white, where blue and red are equal.
        QVERIFY(plate.blue() > plate.red() + 40);
        b.setDown(true);
        QVERIFY(b.grab().toImage() != rest); // pressing shows
        b.setDown(false);

        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QSignalSpy clicked(&b, &PictureButton::clicked);
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(69, 17));
        QCOMPARE(clicked.count(), 1);
    }

    // Enter and Space press a focused button down on the key's press and click it on its
    // release; a held key's repeats add nothing, and a release whose press began elsewhere
    // (a key that closed a dialog over the button) clicks nothing.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("events"); // p press, r repeat (press and release), u release, f focus lost
        QTest::addColumn<int>("clicks");
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
            const QByteArray name = QKeySequence(key).toString().toLatin1();
            QTest::newRow(name + ": press, release") << key << "pu" << 1;
            // "prrru" sends three release and press pairs between the real ones. A button that
            // took them at face value would click four times instead of once.
            QTest::newRow(name + ": held, repeats, release") << key << "prrru" << 1;
            QTest::newRow(name + ": release alone") << key << "u" << 0;
            QTest::newRow(name + ": focus lost before the release") << key << "pfu" << 0;
        }
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(QString, events);
        QFETCH(int, clicks);
        const BitmapList faces = solidFaces();
        QWidget window;
        auto *b = new PictureButton(&faces, 3, 4, 5, &window);
        auto *other = new PictureButton(&faces, 3, 4, 5, &window);
        other->move(0, 40);
        for (PictureButton *button : {b, other})
            button->setKeyboardFocusable(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A widget has the focus only in the active window, and activation arrives through the
        // event loop, hence the waiting check below.
        window.activateWindow();
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        QSignalSpy clicked(b, &PictureButton::clicked);
        // Events go to b whatever has the focus, so that in "pfu" the release still reaches it
        // after the focus has moved on.
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
            QApplication::sendEvent(b, &event);
        };
        for (QChar c : events) {
            if (c == u'p')
                send(QEvent::KeyPress, false);
            else if (c == u'r') {
                // The release comes first, so each pair ends with the key held, as the final real
                // release expects.
                send(QEvent::KeyRelease, true);
                send(QEvent::KeyPress, true);
            } else if (c == u'u')
                send(QEvent::KeyRelease, false);
            else if (c == u'f')
                other->setFocus();
        }
        QCOMPARE(clicked.count(), clicks);
        // No sequence may leave the button stuck down, least of all the one that loses the focus
        // while pressed.
        QVERIFY(!b->isDown());
    }

    void sizeOfItsRestPicture()
    {
        const BitmapList faces = solidFaces();
        QCOMPARE(PictureButton(&faces, 3, 4, 5).sizeHint(), QSize(138, 34));
        const BitmapList empty;
        // With no picture to measure, the hint must still be the size of a normal plate.
        QCOMPARE(PictureButton(&empty, 3, 4, 5).sizeHint(), QSize(138, 34));
    }
};

QTEST_MAIN(TestPictureButton)
#include "test_picturebutton.moc"
