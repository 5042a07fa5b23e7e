// Run-screen positions per screen class, the parts that follow the frame pieces' sizes, the
// font table shared with the instruction screen, and the frame painter.
#include "core/pictures/BitmapList.h"
#include "core/layout/FramePainter.h"
#include "core/layout/InstructionScreenLayout.h"
#include "core/layout/RunScreenLayout.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

RunScreenPictureSizes sizesWith(QSize background, QSize picture, int left, int right, int top, int bottom)
{
    RunScreenPictureSizes s;
    s.background = background;
    s.picture = picture;
    s.leftEdgeWidth = left;
    s.rightEdgeWidth = right;
    s.topEdgeHeight = top;
    s.bottomEdgeHeight = bottom;
    return s;
}

// A piece whose every pixel tells which piece it is and where in the piece it lies:
// red = piece number, green = x, blue = y.
QImage piece(int number, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(number, x, y));
    return image;
}

struct Expect {
    int piece;
    int x;
    int y;
};

} // namespace

Q_DECLARE_METATYPE(RunScreenPictureSizes)

class TestRunScreenLayout : public QObject {
    Q_OBJECT

private slots:
    void classPositions_data();
    void classPositions();
    void framePieceSizes_data();
    void framePieceSizes();
    void typeLabelFont_data();
    void typeLabelFont();
    void instructionTextFollowsTheSameTable();
    void sizesFromLists();
    void frame_data();
    void frame();
};

void TestRunScreenLayout::classPositions_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QPoint>("oben");
    QTest::addColumn<QPoint>("rechts");
    QTest::addColumn<QPoint>("xLinks");
    QTest::addColumn<int>("labelPointSize");
    QTest::addColumn<QSize>("timeLabelSize");
    QTest::newRow("640") << 640 << QPoint(170, 4) << QPoint(336, 128) << QPoint(89, 128) << 9 << QSize(32, 13);
    QTest::newRow("750 still 640") << 750 << QPoint(170, 4) << QPoint(336, 128) << QPoint(89, 128) << 9 << QSize(32, 13);
    QTest::newRow("751 already 800") << 751 << QPoint(208, 5) << QPoint(412, 157) << QPoint(108, 157) << 10 << QSize(38, 16);
    QTest::newRow("800") << 800 << QPoint(208, 5) << QPoint(412, 157) << QPoint(108, 157) << 10 << QSize(38, 16);
    QTest::newRow("820 still 800") << 820 << QPoint(208, 5) << QPoint(412, 157) << QPoint(108, 157) << 10 << QSize(38, 16);
    QTest::newRow("821 already 1024") << 821 << QPoint(262, 4) << QPoint(520, 195) << QPoint(135, 195) << 12 << QSize(50, 20);
    QTest::newRow("1024") << 1024 << QPoint(262, 4) << QPoint(520, 195) << QPoint(135, 195) << 12 << QSize(50, 20);
    QTest::newRow("1600") << 1600 << QPoint(262, 4) << QPoint(520, 195) << QPoint(135, 195) << 12 << QSize(50, 20);
}

// The screen width chooses the class, and with it the places of the pictures inside the
// answer area and the label sizes; the pictures take the size of picture 1.
void TestRunScreenLayout::classPositions()
{
    QFETCH(int, screenWidth);
    QFETCH(QPoint, oben);
    QFETCH(QPoint, rechts);
    QFETCH(QPoint, xLinks);
    QFETCH(int, labelPointSize);
    QFETCH(QSize, timeLabelSize);
    const QSize picture(100, 80);
    const RunScreenLayout layout =
        computeRunScreenLayout(screenWidth, screenWidth, 600, sizesWith({700, 500}, picture, 20, 20, 20, 40));
    QCOMPARE(layout.answers[0], QRect(oben, picture));
    QCOMPARE(layout.answers[2], QRect(rechts, picture));
    QCOMPARE(layout.displaced[1], QRect(xLinks, picture));
    QCOMPARE(layout.middle.topLeft(), QPoint(oben.x(), rechts.y()));
    QCOMPARE(layout.labelPointSize, labelPointSize);
    QCOMPARE(layout.timeLabel.size(), timeLabelSize);
}

void TestRunScreenLayout::framePieceSizes_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<RunScreenPictureSizes>("sizes");
    QTest::addColumn<QRect>("backpanel");
    QTest::addColumn<QRect>("leftBar");
    QTest::addColumn<QRect>("rightBar");
    QTest::addColumn<QRect>("topBar");
    QTest::addColumn<QRect>("bottomBar");
    QTest::addColumn<QPoint>("typeLabel");
    QTest::addColumn<QRect>("timeLabel");
    QTest::addColumn<QRect>("countLabel");

    QTest::newRow("1024 even frame")
        << 1024 << QSize(1024, 768) << sizesWith({778, 575}, {254, 187}, 24, 24, 24, 40)
        << QRect(123, 96, 778, 575) << QRect(30, 30, 8, 692) << QRect(986, 30, 8, 692)
        << QRect(30, 30, 964, 8) << QRect(30, 714, 964, 8) << QPoint(901, 48)
        << QRect(458, 743, 50, 20) << QRect(516, 743, 45, 20);
    QTest::newRow("1024 thicker pieces move inward")
        << 1024 << QSize(1024, 768) << sizesWith({778, 575}, {254, 187}, 40, 31, 50, 60)
        << QRect(123, 96, 778, 575) << QRect(46, 56, 8, 646) << QRect(979, 56, 8, 646)
        << QRect(46, 56, 941, 8) << QRect(46, 694, 941, 8) << QPoint(901, 100)
        << QRect(458, 723, 50, 20) << QRect(516, 723, 45, 20);
    QTest::newRow("800 odd remainders cut toward zero")
        << 800 << QSize(800, 600) << sizesWith({615, 461}, {200, 148}, 20, 20, 20, 33)
        << QRect(92, 69, 615, 461) << QRect(26, 26, 8, 535) << QRect(766, 26, 8, 535)
        << QRect(26, 26, 748, 8) << QRect(26, 553, 748, 8) << QPoint(707, 40)
        << QRect(358, 578, 38, 16) << QRect(404, 578, 38, 16);
    QTest::newRow("640 odd screen width")
        << 641 << QSize(641, 480) << sizesWith({502, 378}, {162, 121}, 16, 16, 16, 28)
        << QRect(69, 51, 502, 378) << QRect(22, 22, 8, 424) << QRect(611, 22, 8, 424)
        << QRect(22, 22, 597, 8) << QRect(22, 438, 597, 8) << QPoint(571, 32)
        << QRect(286, 461, 32, 13) << QRect(322, 461, 30, 13);
}

// The answer area is centred; the red bars stand 6 pixels inside the frame pieces and the
// labels on the bottom bar, so a picture set with other piece sizes moves them.
void TestRunScreenLayout::framePieceSizes()
{
    QFETCH(int, screenWidth);
    QFETCH(QSize, screen);
    QFETCH(RunScreenPictureSizes, sizes);
    const RunScreenLayout layout = computeRunScreenLayout(screenWidth, screen.width(), screen.height(), sizes);
    QTEST(layout.backpanel, "backpanel");
    QTEST(layout.bars[0], "leftBar");
    QTEST(layout.bars[1], "rightBar");
    QTEST(layout.bars[2], "topBar");
    QTEST(layout.bars[3], "bottomBar");
    QTEST(layout.typeLabelTopLeft, "typeLabel");
    QTEST(layout.timeLabel, "timeLabel");
    QTEST(layout.countLabel, "countLabel");
}

void TestRunScreenLayout::typeLabelFont_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("1") << 1 << 12;
    QTest::newRow("660") << 660 << 12;
    QTest::newRow("661") << 661 << 16;
    QTest::newRow("820") << 820 << 16;
    QTest::newRow("821") << 821 << 22;
    QTest::newRow("1060") << 1060 << 22;
    QTest::newRow("1061") << 1061 << 26;
    QTest::newRow("0") << 0 << 26;
}

void TestRunScreenLayout::typeLabelFont()
{
    QFETCH(int, screenWidth);
    QFETCH(int, pointSize);
    const RunScreenLayout layout =
        computeRunScreenLayout(screenWidth, 1024, 768, sizesWith({700, 500}, {100, 80}, 20, 20, 20, 40));
    QCOMPARE(layout.typeLabelPointSize, pointSize);
}

// The instruction screen's text and the run screen's type label take their size from one table,
// for every width, 0 and less among them.
void TestRunScreenLayout::instructionTextFollowsTheSameTable()
{
    for (int width : {-1000, -1, 0, 1, 640, 660, 661, 750, 800, 820, 821, 1024, 1060, 1061, 1280, 4000}) {
        const int runScreen =
            computeRunScreenLayout(width, 1024, 768, sizesWith({700, 500}, {100, 80}, 20, 20, 20, 40)).typeLabelPointSize;
        const InstructionScreenLayout instructions = computeInstructionScreenLayout(width, QSize(1024, 768), 20, 20, 20, 40);
        QVERIFY2(instructions.label1PointSize == runScreen, qPrintable(QString::number(width)));
    }
}

// The sizes come from picture 88 and picture 1 of the main list and from pieces 28, 25,
// 31 and 30 of the scheme list.
void TestRunScreenLayout::sizesFromLists()
{
    QList<QImage> haupt;
    for (int i = 0; i <= 88; ++i)
        haupt.append(QImage(i == 88 ? QSize(600, 450) : i == 1 ? QSize(120, 90) : QSize(3, 3), QImage::Format_RGB32));
    QList<QImage> scheme;
    for (int i = 0; i <= 32; ++i)
        scheme.append(QImage(QSize(100 + i, 200 + i), QImage::Format_RGB32));
    BitmapList hauptList;
    hauptList.setImages(haupt);
    BitmapList schemeList;
    schemeList.setImages(scheme);
    const RunScreenPictureSizes sizes = RunScreenPictureSizes::fromLists(hauptList, schemeList);
    QCOMPARE(sizes.background, QSize(600, 450));
    QCOMPARE(sizes.picture, QSize(120, 90));
    QCOMPARE(sizes.leftEdgeWidth, 128);
    QCOMPARE(sizes.rightEdgeWidth, 125);
    QCOMPARE(sizes.topEdgeHeight, 231);
    QCOMPARE(sizes.bottomEdgeHeight, 230);
}

void TestRunScreenLayout::frame_data()
{
    QTest::addColumn<bool>("withBox");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("boxOffset");
    QTest::newRow("without box") << false << 1024 << 10;
    QTest::newRow("with box, class 640") << true << 640 << 6;
    QTest::newRow("with box, class 800") << true << 800 << 7;
    QTest::newRow("with box, class 1024") << true << 1024 << 10;
}

// Edges tiled from the top-left and cut at the far end, corners over the edges, the box
// centred on the bottom edge at the class offset; every piece copied one to one.
void TestRunScreenLayout::frame()
{
    QFETCH(bool, withBox);
    QFETCH(int, screenWidth);
    QFETCH(int, boxOffset);
    // Screen 52 x 40. Top edge 7x4, bottom edge 7x14 (from y 26), left edge 6x6, right
    // edge 2x6, left corners 5x4, right corners 2x4 and 2x5, box 10x3. The last tiles of
    // the top and bottom edges (from x 49) are cut to 3 pixels, 1 of them left visible.
    const int W = 52;
    const int H = 40;
    QList<QImage> pieces(24);
    pieces.append(piece(24, 5, 4));
    pieces.append(piece(25, 2, 6));
    pieces.append(piece(26, 5, 4));
    pieces.append(piece(27, 2, 4));
    pieces.append(piece(28, 6, 6));
    pieces.append(piece(29, 2, 5));
    pieces.append(piece(30, 7, 14));
    pieces.append(piece(31, 7, 4));
    pieces.append(piece(32, 10, 3));
    BitmapList scheme;
    scheme.setImages(pieces);

    QImage canvas(W, H, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        paintFrame(painter, scheme, W, H, withBox, screenWidth);
    }
    auto check = [&canvas](int x, int y, Expect want) {
        const QRgb p = canvas.pixel(x, y);
        const Expect got{qRed(p), qGreen(p), qBlue(p)};
        QVERIFY2(got.piece == want.piece && got.x == want.x && got.y == want.y,
                 qPrintable(QStringLiteral("(%1,%2): piece %3 at %4,%5, expected piece %6 at %7,%8")
                                .arg(x).arg(y).arg(got.piece).arg(got.x).arg(got.y)
                                .arg(want.piece).arg(want.x).arg(want.y)));
    };
    check(6, 0, {31, 6, 0});   // first top tile, right of the left edge
    check(7, 2, {31, 0, 2});   // the second tile starts again at its own left
    check(43, 1, {31, 1, 1});  // tile from 42
    check(49, 2, {31, 0, 2});  // the last tile cut, not squeezed
    check(14, 30, {30, 0, 4}); // bottom edge from x 0 at H - 14
    check(49, 30, {30, 0, 4});
    check(5, 1, {28, 5, 1});   // the side edges lie over the top and bottom edges
    check(0, 10, {28, 0, 4});  // left edge tiled downwards, over the bottom edge
    check(5, 12, {28, 5, 0});
    check(5, 37, {28, 5, 1});  // its last tile, cut at the bottom
    check(50, 5, {25, 0, 5});  // right edge at W - 2
    check(51, 17, {25, 1, 5});
    check(0, 0, {24, 0, 0});   // corners over the edges
    check(50, 0, {27, 0, 0});
    check(0, 36, {26, 0, 0});
    check(50, 35, {29, 0, 0});
    check(51, 39, {29, 1, 4});
    check(25, 15, {0, 0, 0});  // the middle stays black

    const int boxX = (W - 10) / 2;
    const int boxY = H - 14 + boxOffset;
    if (withBox) {
        check(boxX, boxY, {32, 0, 0});
        check(boxX + 9, boxY + 2, {32, 9, 2});
        check(boxX - 1, boxY, {30, (boxX - 1) % 7, boxOffset});
        check(boxX + 10, boxY, {30, (boxX + 10) % 7, boxOffset});
    } else {
        check(boxX, boxY, {30, boxX % 7, boxOffset});
    }
}

QTEST_MAIN(TestRunScreenLayout)
#include "test_run_screen_layout.moc"
