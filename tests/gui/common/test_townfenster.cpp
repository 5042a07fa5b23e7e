// The framed dialog base: painted frame, title size, close mark, dragging, centring, key preview.
#include "support/DialogDriver.h"

#include "core/pictures/BitmapList.h"
#include "core/layout/FrameLayout.h"
#include "gui/common/TOwnFenster.h"
#include "gui/common/WindowContext.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace {

// Smallest usable TOwnFenster for these tests: a coloured panel with one line edit, plus counters
// written by the overridden hooks. The tests read those fields after driving the dialog, so a hook
// that is not called shows up as an unchanged field.
class SampleDialog : public TOwnFenster {
public:
    explicit SampleDialog(QSize panelSize)
    {
        // The panel starts without a parent and already has its size when setContentPanel() gets
        // it. The dialog derives its own size from that, so the tests choose the window size
        // through panelSize.
        panel = new QWidget;
        panel->setObjectName(QStringLiteral("ppp"));
        panel->resize(panelSize);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, QColor(0x52, 0xBE, 0xA0));
        panel->setPalette(pal);
        // A child widget paints its palette's Window colour only with this flag; without it the
        // parent's painting would show through.
        panel->setAutoFillBackground(true);
        edit = new QLineEdit(panel);
        edit->setGeometry(10, 10, 100, 24);
        setContentPanel(panel);
        setKeyPreview(true);
    }

    QWidget *panel = nullptr;
    QLineEdit *edit = nullptr;
    // Any other value replaces both logical DPI figures in metric(), so a font size that depends
    // on DPI can be tested on one screen.
    int dpi = 0;       // 0: the screen's
    int shows = 0;
    QPoint posAtShow;
    int previewed = 0;

protected:
    void FormShow() override
    {
        ++shows;
        // Stored here because pos() read after show() cannot tell whether the centring came before
        // or after FormShow().
        posAtShow = pos();
        setWindowTitle(QStringLiteral("Probe"));
    }
    bool keyPreview(QKeyEvent *event) override
    {
        // True swallows the key before the line edit sees it, false lets it travel on. X is the
        // one key taken, so a typed "axb" leaves "ab" in the edit.
        if (event->key() == Qt::Key_X) {
            ++previewed;
            return true;
        }
        return false;
    }
    int metric(PaintDeviceMetric m) const override
    {
        // Only the two logical DPI queries are replaced; width, height and the other metrics must
        // still come from the real widget.
        if (dpi && (m == PdmDpiX || m == PdmDpiY))
            return dpi;
        return TOwnFenster::metric(m);
    }
};

QImage rgb(const QImage &img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

// Sends a real press / move / release sequence in screen coordinates.
void sendMouse(QWidget *w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is worked out from where the window stands now. Once a drag has moved
    // the window, the same local point means another screen point.
    QMouseEvent ev(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

} // namespace

// Each test builds its own SampleDialog on the stack and compares geometry, pixels or results with
// fixed numbers. Geometry and painting are checked without showing the window; dragging and focus
// need it exposed first.
class TestTOwnFenster : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test function and data row, because centredOnEveryShowBeforeTexts()
        // leaves a changed working area behind.
        setWindowContext(WindowContext{});
    }

    void clientSizeFollowsPanel()
    {
        SampleDialog d(QSize(392, 160));
        // The frame adds 23 left and right, 47 above and 24 below: 392 + 46 = 438 and 160 + 71 =
        // 231.
        QCOMPARE(d.size(), QSize(438, 231));
        QCOMPARE(d.panel->pos(), QPoint(23, 47));
    }

    void framePaintedFromPieces()
    {
        // 300 x 200: top tiles at 24 and 159, the second one cut by the corner at 165.
        SampleDialog d(QSize(254, 129));
        QCOMPARE(d.size(), QSize(300, 200));
        // An empty title keeps text off the top band, which is compared pixel by pixel below.
        d.setWindowTitle(QString());
        const QImage shot = rgb(d.grab().toImage());
        const BitmapList &pieces = TOwnFenster::BMPListe();
        auto piece = [&](int i) { return rgb(pieces.image(i)); };

        QCOMPARE(shot.copy(0, 0, 24, 47), piece(FrameLayout::TopLeft));
        QCOMPARE(shot.copy(24, 0, 135, 47), piece(FrameLayout::TopEdge));
        QCOMPARE(shot.copy(159, 0, 6, 47), piece(FrameLayout::TopEdge).copy(0, 0, 6, 47));
        QCOMPARE(shot.copy(165, 0, 135, 47), piece(FrameLayout::TopRight));
        // The left edge piece is 47 high and repeats from y = 47. The bottom corner starts at 200
        // - 24 = 176, so the third tile at 141 keeps only 35 rows.
        for (int y : {47, 94})
            QCOMPARE(shot.copy(0, y, 23, 47), piece(FrameLayout::LeftEdge));
        QCOMPARE(shot.copy(0, 141, 23, 35), piece(FrameLayout::LeftEdge).copy(0, 0, 23, 35));
        QCOMPARE(shot.copy(277, 94, 23, 47), piece(FrameLayout::RightEdge));
        QCOMPARE(shot.copy(23, 176, 159, 24), piece(FrameLayout::BottomEdge));
        // The bottom piece is 159 wide: the first tile ends at 23 + 159 = 182, and 277 - 182 = 95
        // columns remain for the second.
        QCOMPARE(shot.copy(182, 176, 95, 24), piece(FrameLayout::BottomEdge).copy(0, 0, 95, 24));
        QCOMPARE(shot.copy(0, 176, 23, 24), piece(FrameLayout::BottomLeft));
        QCOMPARE(shot.copy(277, 176, 23, 24), piece(FrameLayout::BottomRight));
    }

    void titleDrawnInTheTopBand()
    {
        SampleDialog d(QSize(254, 129));
        d.setWindowTitle(QString());
        const QImage empty = rgb(d.grab().toImage());
        d.setWindowTitle(QStringLiteral("Optionen"));
        const QImage titled = rgb(d.grab().toImage());
        const QRgb title = qRgb(0xC8, 0xFA, 0xE6);
        QRect changed;
        int titleColoured = 0;
        for (int y = 0; y < titled.height(); ++y)
            for (int x = 0; x < titled.width(); ++x)
                if (titled.pixel(x, y) != empty.pixel(x, y)) {
                    // Grows to the bounding box of all pixels that differ between the two shots,
                    // which is the area the title touched.
                    changed |= QRect(x, y, 1, 1);
                    titleColoured += titled.pixel(x, y) == title;
                }
        // Smoothed glyph edges blend with the background, so only exact matches of the title
        // colour are counted, with a low threshold that does not depend on the font's shapes.
        QVERIFY(titleColoured > 20);
        QVERIFY2(changed.left() >= 27 && changed.top() >= 19 && changed.bottom() < 47,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(changed.x()).arg(changed.y())
                                .arg(changed.width()).arg(changed.height())));
    }

    void titleSizeByPixelsPerInch_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("points");
        // Points fall as DPI rises, so the height in pixels hardly changes: 12 pt at 96 is 16 px,
        // 9 pt at 120 is 15 px, 8 pt at 144 is 16 px.
        QTest::newRow("96 dpi") << 96 << 12;
        QTest::newRow("120 dpi") << 120 << 9;
        QTest::newRow("144 dpi") << 144 << 8;
    }

    void titleSizeByPixelsPerInch()
    {
        QFETCH(int, dpi);
        QFETCH(int, points);
        SampleDialog d(QSize(254, 129));
        d.dpi = dpi;
        const QFont f = d.titleFont();
        QCOMPARE(f.pointSize(), points);
        QVERIFY(f.bold());
        QCOMPARE(f.family(), QStringLiteral("Arial"));
    }

    void closeMarkCancels()
    {
        SampleDialog d(QSize(254, 129));
        const QRect mark = FrameLayout::closeMarkRect(d.width());
        // QRect::bottomRight() is the last pixel inside the rectangle, so both corners must still
        // count as hits. The same dialog is run three times and has to be reusable after closing.
        for (QPoint at : {mark.topLeft(), mark.center(), mark.bottomRight()}) {
            const int result = runModal(d, [&] { return d.exec(); },
                                        [&] { QTest::mouseClick(&d, Qt::LeftButton, {}, at); });
            QCOMPARE(result, 2);
        }
        // Just outside the mark the dialog stays open.
        bool open = false;
        runModal(d, [&] { return d.exec(); }, [&] {
            QTest::mouseClick(&d, Qt::LeftButton, {}, mark.topLeft() - QPoint(1, 0));
            QTest::mouseClick(&d, Qt::LeftButton, {}, mark.bottomRight() + QPoint(0, 1));
            // Kept in a variable and checked after runModal(), since a failing QVERIFY inside the
            // lambda would leave only the lambda.
            open = d.isVisible();
            d.done(1);
        });
        QVERIFY(open);
    }

    void rejectEndsWithTwo()
    {
        SampleDialog d(QSize(254, 129));
        const int result = runModal(d, [&] { return d.exec(); }, [&] { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); });
        // QDialog's own reject() would give 0; callers of these dialogs get 2 for cancel.
        QCOMPARE(result, 2);
    }

    void draggingByTheFrame()
    {
        SampleDialog d(QSize(254, 129));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint start = d.pos();

        sendMouse(&d, QEvent::MouseButtonPress, {60, 10}, Qt::LeftButton);
        QVERIFY(d.isDragging());
        sendMouse(&d, QEvent::MouseMove, {160, 60}, Qt::LeftButton);
        QCOMPARE(d.pos(), start + QPoint(100, 50));
        // The window now stands at start + (100, 50), so local (60, 10) is the same screen point
        // as the last move and the release itself adds no movement.
        sendMouse(&d, QEvent::MouseButtonRelease, {60, 10}, Qt::NoButton);
        QVERIFY(!d.isDragging());
        // After the release the mouse no longer carries the window.
        sendMouse(&d, QEvent::MouseMove, {90, 30}, Qt::NoButton);
        QCOMPARE(d.pos(), start + QPoint(100, 50));
    }

    void pressesInThePanelDoNotDrag()
    {
        SampleDialog d(QSize(254, 129));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The point lies on bare panel, clear of the line edit. A plain QWidget ignores presses,
        // so this one can travel up to the dialog, which must not take it for a press on the
        // frame.
        QTest::mousePress(d.panel, Qt::LeftButton, {}, QPoint(200, 100));
        QVERIFY(!d.isDragging());
        QTest::mouseRelease(d.panel, Qt::LeftButton, {}, QPoint(200, 100));
    }

    void centredOnEveryShowBeforeTexts()
    {
        setWindowContext({QRect(0, 0, 800, 600), false, {}, 1024, {}});
        SampleDialog d(QSize(392, 160)); // 438 x 231
        // Integer division gives (181, 184); the odd 369 / 2 is rounded down.
        const QPoint centre((800 - 438) / 2, (600 - 231) / 2);
        QCOMPARE(d.pos(), centre);
        for (int i = 0; i < 2; ++i) {
            // Moves the dialog off centre first, so that only a fresh centring on show can bring
            // it back.
            d.move(5, 5);
            d.show();
            QCOMPARE(d.pos(), centre);
            QCOMPARE(d.posAtShow, centre);
            QCOMPARE(d.windowTitle(), QStringLiteral("Probe"));
            d.hide();
        }
        QCOMPARE(d.shows, 2);

        // A working area that does not start at the screen's corner moves the dialogs with it.
        setWindowContext({QRect(100, 40, 800, 600), false, {}, 1024, {}});
        d.show();
        // Expected at (281, 224): the same offset within the area, shifted by the area's own
        // corner.
        QCOMPARE(d.pos(), centre + QPoint(100, 40));
    }

    void keysPreviewedBeforeTheFocusedControl()
    {
        SampleDialog d(QSize(254, 129));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.activateWindow();
        d.edit->setFocus();
        // Activation and focus arrive asynchronously; keys sent earlier could miss the edit.
        QTRY_COMPARE(QApplication::focusWidget(), d.edit);

        QTest::keyClick(d.windowHandle(), 'a');
        QTest::keyClick(d.windowHandle(), 'x');
        QTest::keyClick(d.windowHandle(), 'b');
        QCOMPARE(d.edit->text(), QStringLiteral("ab"));
        QCOMPARE(d.previewed, 1);

        // Without key preview the control gets the key.
        d.setKeyPreview(false);
        QTest::keyClick(d.windowHandle(), 'x');
        QCOMPARE(d.edit->text(), QStringLiteral("abx"));
        QCOMPARE(d.previewed, 1);
    }
};

QTEST_MAIN(TestTOwnFenster)
#include "test_townfenster.moc"
