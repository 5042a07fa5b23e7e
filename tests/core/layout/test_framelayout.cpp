// Frame arithmetic of the framed dialogs and the message box geometry.
#include "core/layout/FrameLayout.h"
#include "core/layout/FramePieces.h"
#include "core/layout/MessageBoxLayout.h"

#include <QTest>

using namespace FrameLayout;

namespace {

// Keeps the order of the list, which is the drawing order, so a comparison with an expected list
// checks the number and the sequence of the tiles too.
QList<int> xsOf(const QList<Placement> &all, int piece)
{
    QList<int> xs;
    for (const Placement &p : all)
        if (p.piece == piece)
            xs.append(p.at.x());
    return xs;
}

QList<int> ysOf(const QList<Placement> &all, int piece)
{
    QList<int> ys;
    for (const Placement &p : all)
        if (p.piece == piece)
            ys.append(p.at.y());
    return ys;
}

// Used together with lastIndexOf to check overlaps: if the first index of a corner is above the
// last index of an edge, all tiles of that edge are drawn before it. A missing corner gives -1 and
// fails the check, because every edge has at least one tile.
int indexOf(const QList<Placement> &all, int piece)
{
    for (int i = 0; i < all.size(); ++i)
        if (all[i].piece == piece)
            return i;
    return -1;
}

int lastIndexOf(const QList<Placement> &all, int piece)
{
    for (int i = int(all.size()) - 1; i >= 0; --i)
        if (all[i].piece == piece)
            return i;
    return -1;
}

} // namespace

// The expected numbers are written out instead of being taken from the layout code, so a changed
// tile size or margin fails here until the tables are changed as well.
class TestFrameLayout : public QObject {
    Q_OBJECT
private slots:
    // Top tiles start at 24 and repeat every 135 while x is less than W-135; side tiles start at
    // 47 and repeat every 47 while y is less than H-24; bottom tiles start at 23 and lie 159
    // apart. For 487 x 220 the top limit is 352, giving 24, 159 and 294 (the next would be 429),
    // and the side limit is 196, giving 47, 94, 141 and 188.
    void tiling_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QList<int>>("topXs");
        QTest::addColumn<QList<int>>("sideYs");
        QTest::addColumn<QList<int>>("bottomXs");

        // 300 wide: the second top tile reaches under the corner drawn at 165.
        QTest::newRow("300x200") << QSize(300, 200) << QList<int>{24, 159} << QList<int>{47, 94, 141}
                                 << QList<int>{23, 182};
        // The message box with 4 lines: 487 x 220.
        QTest::newRow("message box 4 lines") << QSize(487, 220) << QList<int>{24, 159, 294}
                                             << QList<int>{47, 94, 141, 188} << QList<int>{23, 182, 341};
        // Exactly at the stop values: a tile ending at the corner is the last one.
        QTest::newRow("top stops at W-135") << QSize(294, 118) << QList<int>{24}
                                            << QList<int>{47} << QList<int>{23, 182};
        // One pixel more each way moves the limits to 160 and 95, so the tiles at 159 and 94 are
        // now needed to close a gap of one pixel before the corner.
        QTest::newRow("top one more past W-135") << QSize(295, 119) << QList<int>{24, 159}
                                                 << QList<int>{47, 94} << QList<int>{23, 182};
        // Smaller than the corners: still one tile on every edge.
        QTest::newRow("tiny") << QSize(40, 30) << QList<int>{24} << QList<int>{47} << QList<int>{23};
        QTest::newRow("options dialog 438x231") << QSize(438, 231) << QList<int>{24, 159, 294}
                                                << QList<int>{47, 94, 141, 188} << QList<int>{23, 182, 341};
    }

    void tiling()
    {
        QFETCH(QSize, client);
        QFETCH(QList<int>, topXs);
        QFETCH(QList<int>, sideYs);
        QFETCH(QList<int>, bottomXs);

        const QList<Placement> all = placements(client);
        QCOMPARE(xsOf(all, TopEdge), topXs);
        QCOMPARE(ysOf(all, LeftEdge), sideYs);
        QCOMPARE(ysOf(all, RightEdge), sideYs);
        for (int x : xsOf(all, LeftEdge))
            QCOMPARE(x, 0);
        for (int x : xsOf(all, RightEdge))
            QCOMPARE(x, client.width() - 23);
        QCOMPARE(xsOf(all, BottomEdge), bottomXs);
        for (int y : ysOf(all, BottomEdge))
            QCOMPARE(y, client.height() - 24);

        const int w = client.width(), h = client.height();
        // Counting whole placements checks two things at once: the corner is at this position, and
        // it is not drawn there twice.
        QCOMPARE(all.count(Placement{TopLeft, {0, 0}}), 1);
        QCOMPARE(all.count(Placement{TopRight, {w - 135, 0}}), 1);
        QCOMPARE(all.count(Placement{BottomLeft, {0, h - 24}}), 1);
        QCOMPARE(all.count(Placement{BottomRight, {w - 23, h - 24}}), 1);

        // Corners are drawn after the tiles they overlap.
        QVERIFY(indexOf(all, TopRight) > lastIndexOf(all, TopEdge));
        QVERIFY(indexOf(all, TopLeft) > lastIndexOf(all, TopEdge));
        QVERIFY(indexOf(all, BottomRight) > lastIndexOf(all, BottomEdge));
        QVERIFY(indexOf(all, BottomLeft) > lastIndexOf(all, BottomEdge));
        QVERIFY(indexOf(all, BottomLeft) > lastIndexOf(all, LeftEdge));
    }

    // Up to 100 ppi the size stays at 12. Above that the rows follow 1152 / ppi with the fraction
    // cut: 1152 / 101 = 11.4 gives 11 and 1152 / 120 = 9.6 gives 9. The same division would
    // already give 11 at 100, so the rows 100 and 101 pin the place where the rule changes.
    void titlePointSize_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("points");
        QTest::newRow("72") << 72 << 12;
        QTest::newRow("96") << 96 << 12;
        QTest::newRow("100 still 12") << 100 << 12;
        QTest::newRow("101 cut to 11") << 101 << 11;
        QTest::newRow("120") << 120 << 9;
        QTest::newRow("128 exactly 9") << 128 << 9;
        QTest::newRow("144") << 144 << 8;
        QTest::newRow("192") << 192 << 6;
    }

    void titlePointSize()
    {
        QFETCH(int, ppi);
        QFETCH(int, points);
        QCOMPARE(FrameLayout::titlePointSize(ppi), points);
    }

    // Each coordinate is half of screen minus window, cut to a whole number: (1024 - 487) / 2 =
    // 268.5 gives 268. For the oversized window (640 - 701) / 2 = -30.5 must give -30; a right
    // shift instead of the division would round down to -31.
    void centring_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("message box on 1024x768") << QSize(487, 220) << QSize(1024, 768) << QPoint(268, 274);
        QTest::newRow("odd rest cut") << QSize(487, 265) << QSize(800, 600) << QPoint(156, 167);
        // Larger than the working area: halves of a negative rest round toward zero.
        QTest::newRow("wider than screen") << QSize(701, 603) << QSize(640, 480) << QPoint(-30, -61);
    }

    void centring()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredTopLeft(window, screen.width(), screen.height()), topLeft);
    }

    void panelAndCloseMark()
    {
        // The frame adds 23 on the left and right and 47 above and 24 below the panel: 392 + 46 =
        // 438 and 160 + 71 = 231. The panel therefore starts at (23, 47). The close mark keeps its
        // distance from the right edge, 300 - 42 = 258.
        QCOMPARE(clientSizeForPanel(QSize(392, 160)), QSize(438, 231));
        QCOMPARE(clientSizeForPanel(QSize(630, 460)), QSize(676, 531));
        QCOMPARE(panelPosition(), QPoint(23, 47));
        QCOMPARE(closeMarkRect(300), QRect(258, 18, 17, 17));
    }

    // The text takes 22 per line less 4, the panel 65 more than the text, and the client area 71
    // more than the panel, as for any framed panel. For 4 lines: 88 - 4 = 84, then 149, then 220.
    void messageBoxLayout_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("clientHeight");
        QTest::newRow("4 lines") << 4 << 149 << 84 << 220;
        QTest::newRow("6 lines") << 6 << 193 << 128 << 264;
        QTest::newRow("8 lines") << 8 << 237 << 172 << 308;
    }

    void messageBoxLayout()
    {
        QFETCH(int, lines);
        QFETCH(int, panelHeight);
        QFETCH(int, textHeight);
        QFETCH(int, clientHeight);
        for (bool yesNo : {false, true}) {
            // The leading :: is needed because the test slot of the same name hides the free
            // function inside this class.
            const MessageBoxLayout m = ::messageBoxLayout(lines, yesNo);
            QCOMPARE(m.panelHeight, panelHeight);
            QCOMPARE(m.textHeight, textHeight);
            QCOMPARE(m.innerLineHeight, textHeight + 2);
            QCOMPARE(m.outerBoxHeight, textHeight + 4);
            QCOMPARE(m.stripTop, panelHeight - 43);
            QCOMPARE(m.clientWidth, 487);
            QCOMPARE(m.clientHeight, clientHeight);
            QCOMPARE(m.noLeft, yesNo ? 225 : 151);
            QCOMPARE(m.yesShown, yesNo);
        }
    }

    void framePieces()
    {
        const QList<QImage> pieces = makeFramePieces();
        QCOMPARE(pieces.size(), 8);
        // The index is the piece number, so the list must be in the order of the piece constants
        // that placements() uses.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(pieces[i].size(), pieceSize(i));
            QCOMPARE(pieces[i].depth(), 24);
        }
        const QRgb line = qRgb(0xD7, 0xFA, 0xF0);
        const QRgb blue = qRgb(0x2A, 0x65, 0x9A);
        // The light line runs where the pieces meet the content panel.
        QCOMPARE(pieces[TopEdge].pixel(70, 46), line);
        // These are the pixels next to the panel: column 22 of the left piece lies just before the
        // panel's x of 23, and column 0 of the right piece just after its last column. The line in
        // the top piece is its row 46 for the same reason.
        QCOMPARE(pieces[LeftEdge].pixel(22, 20), line);
        QCOMPARE(pieces[RightEdge].pixel(0, 20), line);
        QCOMPARE(pieces[BottomEdge].pixel(70, 0), line);
        QCOMPARE(pieces[TopEdge].pixel(70, 25), blue);
        // The bevel is lighter than the blue.
        QVERIFY(qGray(pieces[TopEdge].pixel(70, 0)) > qGray(blue));
        QVERIFY(qGray(pieces[LeftEdge].pixel(0, 20)) > qGray(blue));
        // The close mark: a dark square in the corner piece where the close rect falls.
        const QRect mark = closeMarkRect(135);
        // The top right piece is drawn at W-135, so asking for the rect at a width of 135 gives
        // coordinates inside the piece itself. The rect starts at (93, 18): the pixel at (94, 26)
        // must be dark, and the centre at (101, 26) light, as part of the mark.
        QVERIFY(qGray(pieces[TopRight].pixel(mark.topLeft() + QPoint(1, 8))) < qGray(blue));
        QVERIFY(qGray(pieces[TopRight].pixel(mark.center())) > qGray(blue));
    }
};

// No application object is created, so code called from these tests must do without one; QImage
// does, QPixmap would not.
QTEST_APPLESS_MAIN(TestFrameLayout)
#include "test_framelayout.moc"
