// The picture lists: what the build generates for every screen class and
// language loads, holds the right pictures in the right places, gives sensible
// screens, and a missing or damaged file fails the load without leaving half
// of it behind. Also the dialog button faces built into the program.
#include "core/layout/MainScreenLayout.h"
#include "core/pictures/BitmapList.h"
#include "core/pictures/BmlFile.h"
#include "core/pictures/FrameTiling.h"
#include "core/pictures/PictureItems.h"
#include "core/pictures/PictureClass.h"
#include "core/pictures/SchemePictures.h"
#include "core/pictures/StimulusPictures.h"
#include "core/pictures/ScreenClass.h"
#include "core/pictures/TDaten.h"
#include "core/files/Language.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtMath>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <queue>

namespace {

QString generatedProgramFolder()
{
    return qEnvironmentVariable("TAVOK_BIN_DIR") + QLatin1Char('/');
}

bool load(const QString &programFolder, int screenWidth, int language)
{
    return daten().LoadGraphics(programFolder, screenClass(screenWidth), language == English);
}

// Per class: the standard screen, the answer-picture size, the size of the
// answer area, the far answer positions on the run screen (right, bottom) and
// the place of the time and count labels on the bottom bar.
struct ClassFacts {
    int cls;
    QSize screen;
    QSize stimulus;
    QSize answerArea;
    QPoint rechts, unten;
    int labelOffset;              // T
    int labelsLeft, labelsRight;  // around W div 2
    int labelsTop, labelsHeight;  // below the bar's top + T
};

const ClassFacts Facts[] = {
    {640, {640, 480}, {162, 121}, {502, 378}, {336, 128}, {170, 253}, 6, -34, 32, 3, 13},
    {800, {800, 600}, {200, 148}, {616, 461}, {412, 157}, {208, 309}, 7, -42, 42, 4, 16},
    {1024, {1024, 768}, {254, 187}, {778, 575}, {520, 195}, {262, 384}, 10, -54, 49, 5, 20},
};

const ClassFacts &factsFor(int cls)
{
    for (const ClassFacts &f : Facts)
        if (f.cls == cls)
            return f;
    return Facts[2];
}

bool bright(QRgb pixel)
{
    return qGray(pixel) > 160;
}

// Number of separate bright shapes (8-connected): dots, or digits.
int brightShapes(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    std::vector<char> seen(size_t(w) * h, 0);
    int shapes = 0;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0) * w + x0] || !bright(image.pixel(x0, y0)))
                continue;
            ++shapes;
            std::queue<QPoint> todo;
            todo.push({x0, y0});
            seen[size_t(y0) * w + x0] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h || seen[size_t(y) * w + x]
                            || !bright(image.pixel(x, y)))
                            continue;
                        seen[size_t(y) * w + x] = 1;
                        todo.push({x, y});
                    }
            }
        }
    }
    return shapes;
}

// Pixels of exactly this colour.
int pixelsOf(const QImage &picture, QRgb colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

// Which pixels carry ink of any colour (differ from the card's own colour),
// leaving out the card's outline.
QImage inkMask(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb card = image.pixel(image.width() / 2, 4);
    QImage mask(image.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            mask.setPixel(x, y, image.pixel(x, y) != card ? 1 : 0);
    return mask;
}

// Share of the inked pixels of either picture that are inked in only one of them:
// near 0 for the same word in another colour, large for another word.
double shapeDifference(const QImage &a, const QImage &b)
{
    const QImage ma = inkMask(a), mb = inkMask(b);
    int either = 0, onlyOne = 0;
    for (int y = 0; y < ma.height(); ++y)
        for (int x = 0; x < ma.width(); ++x) {
            const bool ia = ma.pixelIndex(x, y), ib = mb.pixelIndex(x, y);
            either += ia || ib;
            onlyOne += ia != ib;
        }
    return either == 0 ? 0.0 : double(onlyOne) / either;
}

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), to + QLatin1Char('/') + name));
}

} // namespace

class TestGraphics : public QObject {
    Q_OBJECT

private slots:
    void loadsEveryClassAndLanguage_data();
    void loadsEveryClassAndLanguage();
    void picturesShowTheirContent_data();
    void picturesShowTheirContent();
    void languageChoosesTheWords();
    void framePiecesFitTheScreens_data();
    void framePiecesFitTheScreens();
    void framePiecesForDensePixelsAreFrameAllOver_data();
    void framePiecesForDensePixelsAreFrameAllOver();
    void framesOnDenseScreensLeaveNoPixelOut_data();
    void framesOnDenseScreensLeaveNoPixelOut();
    void answerAreaIsRoundOnTheRunScreensBlack_data();
    void answerAreaIsRoundOnTheRunScreensBlack();
    void mainScreenLayoutIsSensible_data();
    void mainScreenLayoutIsSensible();
    void brokenFilesFailTheLoad_data();
    void brokenFilesFailTheLoad();
    void dialogButtonFaces();
};

void TestGraphics::loadsEveryClassAndLanguage_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("cls");
    for (int language : {int(German), int(English)}) {
        const char *lang = language == German ? "German" : "English";
        QTest::addRow("640 %s", lang) << 640 << language << 640;
        QTest::addRow("800 %s", lang) << 800 << language << 800;
        QTest::addRow("1024 %s", lang) << 1024 << language << 1024;
    }
    QTest::newRow("750 is still class 640") << 750 << int(German) << 640;
    QTest::newRow("751 is class 800") << 751 << int(German) << 800;
    QTest::newRow("820 is still class 800") << 820 << int(English) << 800;
    QTest::newRow("821 is class 1024") << 821 << int(English) << 1024;
    QTest::newRow("width 0 is class 1024") << 0 << int(German) << 1024;
}

void TestGraphics::loadsEveryClassAndLanguage()
{
    QFETCH(int, screenWidth);
    QFETCH(int, language);
    QFETCH(int, cls);
    const ClassFacts &f = factsFor(cls);

    QVERIFY(load(generatedProgramFolder(), screenWidth, language));
    const BitmapList &haupt = daten().HauptBMListe;
    QCOMPARE(haupt.count(), 89);
    QCOMPARE(daten().SchemeBMPliste.count(), 33);
    for (int i = 0; i <= 87; ++i)
        QCOMPARE(haupt.size(i), f.stimulus);
    QCOMPARE(haupt.size(88), f.answerArea);
    // The far answers stand inside the answer area.
    QVERIFY(f.rechts.x() + f.stimulus.width() <= f.answerArea.width());
    QVERIFY(f.unten.y() + f.stimulus.height() <= f.answerArea.height());
    QVERIFY(f.rechts.y() + f.stimulus.height() <= f.answerArea.height());
}

void TestGraphics::picturesShowTheirContent_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("language");
    for (int cls : {640, 800, 1024})
        for (int language : {int(German), int(English)})
            QTest::addRow("%d %s", cls, language == German ? "German" : "English") << cls << language;
}

void TestGraphics::picturesShowTheirContent()
{
    QFETCH(int, screenWidth);
    QFETCH(int, language);
    QVERIFY(load(generatedProgramFolder(), screenWidth, language));
    const BitmapList &haupt = daten().HauptBMListe;

    // The four colour patches: four clearly different, saturated colours.
    std::array<QColor, 4> colours;
    for (int c = 1; c <= 4; ++c) {
        const QImage patch = haupt.image(c - 1);
        colours[c - 1] = patch.pixelColor(patch.width() / 2, patch.height() / 2);
        QVERIFY2(colours[c - 1].hsvSaturation() > 150, qPrintable(QString::number(c)));
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            QVERIFY(std::abs(colours[a].hsvHue() - colours[b].hsvHue()) > 25);

    // Words: the neutral word w and word w in each colour c have the same shape;
    // the coloured one is printed in colour c, the neutral one in none of the four.
    for (int w = 1; w <= 4; ++w) {
        const QImage neutral = haupt.image(8 + w - 1);
        for (const QColor &colour : colours)
            QCOMPARE(pixelsOf(neutral, colour.rgb()), 0);
        for (int c = 1; c <= 4; ++c) {
            const QImage coloured = haupt.image(12 + 4 * (w - 1) + (c - 1));
            QVERIFY2(pixelsOf(coloured, colours[c - 1].rgb()) > 50, qPrintable(QStringLiteral("w%1 c%2").arg(w).arg(c)));
            QVERIFY2(shapeDifference(coloured, neutral) < 0.05, qPrintable(QStringLiteral("w%1 c%2").arg(w).arg(c)));
        }
        for (int other = w + 1; other <= 4; ++other)
            QVERIFY2(shapeDifference(haupt.image(8 + other - 1), neutral) > 0.3, qPrintable(QStringLiteral("w%1 w%2 %3").arg(w).arg(other).arg(shapeDifference(haupt.image(8 + other - 1), neutral))));
    }

    // Digits 1..4 each one shape, all different.
    for (int d = 1; d <= 4; ++d) {
        QCOMPARE(brightShapes(haupt.image(4 + d - 1)), 1);
        for (int other = d + 1; other <= 4; ++other)
            QVERIFY(haupt.image(4 + d - 1) != haupt.image(4 + other - 1));
    }

    // n dots, three different arrangements.
    for (int n = 1; n <= 4; ++n) {
        for (int j = 0; j < 3; ++j)
            QVERIFY2(brightShapes(haupt.image(28 + 3 * (n - 1) + j)) == n,
                     qPrintable(QStringLiteral("dots n%1 j%2").arg(n).arg(j)));
        QVERIFY(haupt.image(28 + 3 * (n - 1)) != haupt.image(28 + 3 * (n - 1) + 1));
        QVERIFY(haupt.image(28 + 3 * (n - 1) + 1) != haupt.image(28 + 3 * (n - 1) + 2));
        QVERIFY(haupt.image(28 + 3 * (n - 1)) != haupt.image(28 + 3 * (n - 1) + 2));
    }

    // Digit d shown n times: n shapes, and the digit tells the pictures apart.
    for (int d = 1; d <= 4; ++d)
        for (int n = 1; n <= 4; ++n)
            for (int j = 0; j < 3; ++j) {
                const int s = 40 + 3 * (4 * (d - 1) + (n - 1)) + j;
                QVERIFY2(brightShapes(haupt.image(s)) == n,
                         qPrintable(QStringLiteral("picture %1: digit %2 x%3 variant %4").arg(s).arg(d).arg(n).arg(j)));
                if (d > 1)
                    QVERIFY(haupt.image(s) != haupt.image(s - 12));
            }
}

void TestGraphics::languageChoosesTheWords()
{
    QVERIFY(load(generatedProgramFolder(), 1024, German));
    const BitmapList german = daten().HauptBMListe;
    const BitmapList germanScheme = daten().SchemeBMPliste;
    QVERIFY(load(generatedProgramFolder(), 1024, English));
    const BitmapList &english = daten().HauptBMListe;

    for (int s : {8, 9, 10, 11, 12, 27})
        QVERIFY2(german.image(s) != english.image(s), qPrintable(QString::number(s)));
    for (int s : {0, 4, 28, 40, 87, 88})
        QVERIFY2(german.image(s) == english.image(s), qPrintable(QString::number(s)));
    // The exercise-group buttons carry their captions in the language; the frame does not change.
    for (int s : {16, 17, 22, 23})
        QVERIFY2(germanScheme.image(s) != daten().SchemeBMPliste.image(s), qPrintable(QString::number(s)));
    QVERIFY(germanScheme.image(6) == daten().SchemeBMPliste.image(6));
}

void TestGraphics::framePiecesFitTheScreens_data()
{
    QTest::addColumn<int>("cls");
    for (int cls : {640, 800, 1024})
        QTest::addRow("%d", cls) << cls;
}

void TestGraphics::framePiecesFitTheScreens()
{
    QFETCH(int, cls);
    const ClassFacts &f = factsFor(cls);
    QVERIFY(load(generatedProgramFolder(), cls, German));
    const BitmapList &s = daten().SchemeBMPliste;

    // Main window: corners as thick as the edges they join.
    QCOMPARE(s.width(9), s.width(6));
    QCOMPARE(s.width(14), s.width(6));
    QCOMPARE(s.width(10), s.width(12));
    QCOMPARE(s.width(7), s.width(12));
    QCOMPARE(s.height(9), s.height(8));
    QCOMPARE(s.height(10), s.height(8));
    QCOMPARE(s.height(14), s.height(13));
    QCOMPARE(s.height(7), s.height(13));
    // Run screen likewise.
    QCOMPARE(s.width(24), s.width(28));
    QCOMPARE(s.width(26), s.width(28));
    QCOMPARE(s.width(27), s.width(25));
    QCOMPARE(s.width(29), s.width(25));
    QCOMPARE(s.height(24), s.height(31));
    QCOMPARE(s.height(27), s.height(31));
    QCOMPARE(s.height(26), s.height(30));
    QCOMPARE(s.height(29), s.height(30));

    // The answer area stays clear of the run-screen frame and of the red bars 6 pixels inside it.
    const int W = f.screen.width(), H = f.screen.height();
    const int left = (W - f.answerArea.width()) / 2, top = (H - f.answerArea.height()) / 2;
    QVERIFY(left >= s.width(28) + 14);
    QVERIFY(left + f.answerArea.width() <= W - s.width(25) - 14);
    QVERIFY(top >= s.height(31) + 14);
    QVERIFY(top + f.answerArea.height() <= H - s.height(30) - 14);

    // The box behind the time and count labels holds both labels and stays on the screen.
    const int h30 = s.height(30);
    const QRect box((W - s.width(32)) / 2, H - h30 + f.labelOffset, s.width(32), s.height(32));
    const QRect labels(W / 2 + f.labelsLeft, H - h30 + f.labelOffset + f.labelsTop,
                       f.labelsRight - f.labelsLeft, f.labelsHeight);
    QVERIFY2(box.contains(labels), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                  .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    QVERIFY(box.bottom() < H);
}

void TestGraphics::framePiecesForDensePixelsAreFrameAllOver_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<qreal>("scale");
    // 2.8125 is the working area on 3840 x 2160: a 24-pixel band ends halfway through a device
    // pixel there.
    for (int cls : {640, 800, 1024}) {
        for (qreal scale : {1.875, 2.0, 2.5, 2.8125, 3.75})
            QTest::addRow("%d at %g", cls, scale) << cls << scale;
    }
}

void TestGraphics::framePiecesForDensePixelsAreFrameAllOver()
{
    QFETCH(int, cls);
    QFETCH(qreal, scale);
    // The hole inside the frame is black and no band of the frame is: a black pixel in a piece
    // shows on the screen as a line along the frame's inner edge.
    using namespace SchemeItems;
    for (int item : {MainLeftEdge, MainBottomRight, MainTopEdge, MainTopLeft, MainTopRight, MainRightEdge,
                     MainBottomEdge, MainBottomLeft, RunTopLeft, RunRightEdge, RunBottomLeft, RunTopRight,
                     RunLeftEdge, RunBottomRight, RunBottomEdge, RunTopEdge}) {
        const QImage piece = SchemePictures::drawItem(*pictureClassFor(cls), PictureLanguage::German, item, scale);
        QVERIFY(!piece.isNull());
        for (int y = 0; y < piece.height(); ++y) {
            for (int x = 0; x < piece.width(); ++x) {
                if (piece.pixelColor(x, y) == QColor(Qt::black))
                    QFAIL(qPrintable(QStringLiteral("item %1: black at %2,%3 of %4 x %5")
                                         .arg(item).arg(x).arg(y).arg(piece.width()).arg(piece.height())));
            }
        }
    }
}

void TestGraphics::framesOnDenseScreensLeaveNoPixelOut_data()
{
    QTest::addColumn<qreal>("scale");
    // The working area's height on 3200 x 1800, 3000 x 2000, 2400 x 1600, 2256 x 1504 and
    // 3840 x 2160: a logical pixel is a fraction of device pixels, so the edges of the tiles
    // fall inside pixels.
    for (int screenHeight : {1800, 2000, 1600, 1504, 2160})
        QTest::addRow("%d", screenHeight) << qreal(screenHeight) / 768;
}

void TestGraphics::framesOnDenseScreensLeaveNoPixelOut()
{
    QFETCH(qreal, scale);
    // The main and run frames as the screens paint them, with pictures drawn for the device
    // pixels: every device pixel of the frame's ring is painted, none inside its hole.
    const PictureClass &pc = *pictureClassFor(1024);
    QList<QImage> images(SchemeItems::RunLabelBox + 1);
    for (int item = SchemeItems::MainLeftEdge; item <= SchemeItems::RunLabelBox; ++item)
        images[item] = SchemePictures::drawItem(pc, PictureLanguage::German, item, scale);
    BitmapList scheme;
    scheme.setImages(images);

    const QSize client(1024, 768);
    const QColor unpainted(Qt::magenta);
    struct Frame {
        const char *name;
        int left, top, right, bottom; // the bands' items
        QList<FramePiece> pieces;
    };
    using namespace SchemeItems;
    const Frame frames[] = {
        {"main", MainLeftEdge, MainTopEdge, MainRightEdge, MainBottomEdge, mainFramePieces(client, scheme)},
        {"run", RunLeftEdge, RunTopEdge, RunRightEdge, RunBottomEdge,
         tiledFramePieces(client, scheme,
                          {RunTopEdge, RunBottomEdge, RunLeftEdge, RunRightEdge, RunTopLeft, RunTopRight,
                           RunBottomLeft, RunBottomRight})},
    };
    for (const Frame &frame : frames) {
        QImage canvas(qCeil(client.width() * scale), qCeil(client.height() * scale), QImage::Format_RGB32);
        canvas.setDevicePixelRatio(scale);
        canvas.fill(unpainted);
        {
            QPainter painter(&canvas);
            drawFramePieces(painter, scheme, frame.pieces);
        }
        // The hole's device pixels: what the panel inside the frame covers.
        const auto at = [scale](int logical) { return qRound(logical * scale); };
        const QRect hole(QPoint(at(scheme.width(frame.left)), at(scheme.height(frame.top))),
                         QPoint(at(client.width() - scheme.width(frame.right)) - 1,
                                at(client.height() - scheme.height(frame.bottom)) - 1));
        const QRect screen(QPoint(0, 0), QPoint(at(client.width()) - 1, at(client.height()) - 1));
        for (int y = screen.top(); y <= screen.bottom(); ++y) {
            for (int x = screen.left(); x <= screen.right(); ++x) {
                const bool painted = canvas.pixelColor(x, y) != unpainted;
                if (painted == hole.contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1 frame: %2 at %3,%4 (hole %5,%6 to %7,%8)")
                                         .arg(QLatin1String(frame.name),
                                              painted ? QStringLiteral("painted") : QStringLiteral("unpainted"))
                                         .arg(x).arg(y).arg(hole.left()).arg(hole.top())
                                         .arg(hole.right()).arg(hole.bottom())));
            }
        }
    }
}

void TestGraphics::answerAreaIsRoundOnTheRunScreensBlack_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<qreal>("scale");
    for (int cls : {640, 800, 1024}) {
        for (qreal scale : {1.0, 2.34375})
            QTest::addRow("%d at %g", cls, scale) << cls << scale;
    }
}

void TestGraphics::answerAreaIsRoundOnTheRunScreensBlack()
{
    QFETCH(int, cls);
    QFETCH(qreal, scale);
    // The panel behind the answers has a rounded outline: its corners outside it are the run
    // screen's black, not the panel's fill (which showed as square corners round the outline).
    const QImage area = StimulusPictures::drawItem(*pictureClassFor(cls), PictureLanguage::German,
                                                   StimulusItems::AnswerArea, scale);
    QVERIFY(!area.isNull());
    const int w = area.width(), h = area.height();
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(area.pixelColor(corner), QColor(Qt::black));
    QCOMPARE(area.pixelColor(w / 2, h / 2), QColor(0x13, 0x18, 0x1f));
    QVERIFY(area.pixelColor(w / 2, 0) != QColor(Qt::black)); // the outline runs along the edge
}

void TestGraphics::mainScreenLayoutIsSensible_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<int>("language");
    for (int cls : {640, 800, 1024})
        for (int language : {int(German), int(English)})
            QTest::addRow("%d %s", cls, language == German ? "German" : "English") << cls << language;
}

// The main screen's arithmetic, run on the generated pieces: nothing overlaps
// and nothing leaves the panel.
void TestGraphics::mainScreenLayoutIsSensible()
{
    QFETCH(int, cls);
    QFETCH(int, language);
    const ClassFacts &f = factsFor(cls);
    QVERIFY(load(generatedProgramFolder(), cls, language));
    const BitmapList &s = daten().SchemeBMPliste;

    const int PW = f.screen.width() - s.width(6) - s.width(12);
    const int PH = f.screen.height() - s.height(8) - s.height(13);
    QCOMPARE(s.size(15), QSize(PW, PH)); // the background fills the panel exactly

    for (int i : {1, 2, 3, 4, 5})
        QCOMPARE(s.size(i), s.size(0));
    QCOMPARE(s.size(17), s.size(16));
    QCOMPARE(s.size(22), s.size(16));
    QCOMPARE(s.size(23), s.size(16));

    const int w0 = s.width(0), h0 = s.height(0), w16 = s.width(16), h16 = s.height(16);
    const QRect logo((PW - s.width(11)) / 2 + 1, PH - s.height(11), s.width(11), s.height(11));
    int free = PW - 2 * w16;
    int gap = (free / 3) / 2;
    const QRect tor1((free - gap) / 2, (PH - h16) / 2, w16, h16);
    const QRect tor2(tor1.left() + w16 + gap, tor1.top(), w16, h16);
    const QRect user((PW - w0) / 2, tor1.top() / 2 - h0, w0, h0);
    free = PW - 4 * w0;
    gap = (free / 3) / 2;
    const QRect rowFirst((free - 3 * gap) / 2, (3 * h0) / 2 + user.top(), w0, h0);
    const QRect rowLast(rowFirst.left() + 3 * (w0 + gap), rowFirst.top(), w0, h0);
    const QRect exit(user.left(), (logo.top() - (tor1.top() + h16 + h0)) / 2 + tor1.top() + h16, w0, h0);

    const QRect panel(0, 0, PW, PH);
    for (const QRect &r : {logo, tor1, tor2, user, rowFirst, rowLast, exit})
        QVERIFY(panel.contains(r));
    QVERIFY(user.bottom() < rowFirst.top());
    QVERIFY(rowFirst.bottom() < tor1.top());
    QVERIFY(tor1.right() < tor2.left());
    QVERIFY(tor1.bottom() < exit.top());
    QVERIFY(exit.bottom() < logo.top());
}

void TestGraphics::brokenFilesFailTheLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("language");
    QTest::newRow("haupt.bml missing") << "haupt.bml" << "remove" << int(German);
    QTest::newRow("scheme.bml missing") << "scheme.bml" << "remove" << int(German);
    QTest::newRow("ehaupt.bml missing, German files there") << "ehaupt.bml" << "remove" << int(English);
    QTest::newRow("haupt.bml cut short") << "haupt.bml" << "truncate" << int(German);
    QTest::newRow("escheme.bml is no list file") << "escheme.bml" << "text" << int(English);
    QTest::newRow("scheme.bml holds too few pictures") << "scheme.bml" << "short list" << int(German);
    QTest::newRow("haupt.bml is a folder") << "haupt.bml" << "folder" << int(German);
}

void TestGraphics::brokenFilesFailTheLoad()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(int, language);

    QTemporaryDir program;
    const QString programFolder = program.path() + QLatin1Char('/');
    copyFolder(generatedProgramFolder() + QStringLiteral("DATA/1024"), programFolder + QStringLiteral("DATA/1024"));
    QVERIFY(load(programFolder, 1024, language)); // a good load first: it must not survive the failed one

    const QString path = programFolder + QStringLiteral("DATA/1024/") + file;
    if (damage == QLatin1String("remove") || damage == QLatin1String("folder")) {
        QVERIFY(QFile::remove(path));
        if (damage == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
    } else if (damage == QLatin1String("truncate")) {
        QFile f(path);
        QVERIFY(f.resize(f.size() / 2));
    } else if (damage == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("deutsch\r\n");
    } else if (damage == QLatin1String("short list")) {
        QCOMPARE(BmlFile::writeFile(path, {QImage(4, 4, QImage::Format_RGB32)}), BmlFile::Error::None);
    }

    QVERIFY(!load(programFolder, 1024, language));
    QVERIFY(daten().HauptBMListe.isEmpty());
    QVERIFY(daten().SchemeBMPliste.isEmpty());
}

void TestGraphics::dialogButtonFaces()
{
    const BitmapList &buttons = daten().ButtonList;
    QCOMPARE(buttons.count(), 9);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(buttons.size(i), QSize(76, 25));
    for (int i = 3; i < 9; ++i) {
        QCOMPARE(buttons.size(i), QSize(138, 34));
        QVERIFY(!buttons.image(i).hasAlphaChannel());
    }
    // Rest, pointer over and pressed look different; the action buttons differ from the ordinary ones.
    const auto middle = [&](int i) { return buttons.image(i).pixelColor(69, 17); };
    QVERIFY(middle(3) != middle(4));
    QVERIFY(middle(4) != middle(5));
    QVERIFY(middle(3) != middle(5));
    QVERIFY(std::abs(middle(6).hsvHue() - middle(3).hsvHue()) > 25);
    QVERIFY(middle(6) != middle(7));
    QVERIFY(middle(7) != middle(8));
}

QTEST_MAIN(TestGraphics)
#include "test_graphics.moc"
