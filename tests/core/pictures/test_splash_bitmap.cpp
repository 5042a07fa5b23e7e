// The splash picture read from its file row by row gives the picture Qt's own bitmap reader
// gives, for every shape of plain bitmap, and nothing for a file that lacks its rows.
#include "core/pictures/SplashBitmap.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

void putLe32(QByteArray &bytes, int at, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((quint32(value) >> (8 * i)) & 0xff);
}

// A 24-bit bitmap of width x height with a pattern that differs in every pixel and channel,
// rows stored from the bottom (Windows' usual order) or, topDown, from the top.
QByteArray bitmapFile(int width, int height, bool topDown)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y) & 0xff, (y * 91 + x * 3) & 0xff, (x ^ y) & 0xff));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    if (topDown) {
        // Same header with a negative height, the rows in reverse order.
        const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4;
        const int at = 54;
        QByteArray flipped = bytes.left(at);
        for (int y = height - 1; y >= 0; --y)
            flipped += bytes.mid(at + y * rowBytes, rowBytes);
        putLe32(flipped, 22, -height);
        bytes = flipped;
    }
    return bytes;
}

QImage byQt(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The bytes as splash.bmp in dir; empty when they could not be written.
QString written(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("splash.bmp"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

QImage fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return splashImage(file);
}

} // namespace

class TestSplashBitmap : public QObject {
    Q_OBJECT

private slots:
    void sameAsQtsReader_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("topDown");
        // Widths whose rows need 0, 1, 2 and 3 bytes of padding.
        for (const int width : {1, 2, 3, 4, 515}) {
            QTest::addRow("%d x 7, bottom up", width) << width << 7 << false;
            QTest::addRow("%d x 7, top down", width) << width << 7 << true;
        }
        QTest::newRow("one row") << 9 << 1 << false;
    }

    void sameAsQtsReader()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, topDown);
        const QByteArray bytes = bitmapFile(width, height, topDown);
        QTemporaryDir dir;
        const QString path = written(dir, bytes);
        QVERIFY(!path.isEmpty());

        const QImage expected = byQt(bytes);
        QVERIFY(!expected.isNull());
        const QImage read = fromFile(path);
        QCOMPARE(read.size(), QSize(width, height));
        QCOMPARE(read.format(), QImage::Format_RGB32);
        QCOMPARE(read, expected);
        // (The reader of whole files takes only pictures stored from the bottom.)
        if (!topDown)
            QCOMPARE(read, splashImage(bytes).convertToFormat(QImage::Format_RGB32));
    }

    // A file that lacks rows its header asks for, or names a length it does not have, gives
    // no picture: cut off, it would show garbage.
    void shortFiles_data()
    {
        QTest::addColumn<int>("keep");         // bytes of the file kept
        QTest::addColumn<int>("namedLength");  // the length its header names (0: as written)
        QTest::newRow("last row cut") << -10 << 0;
        QTest::newRow("rows end halfway, length named to match") << -200 << -200;
        QTest::newRow("names more than it has") << 0 << 100;
        QTest::newRow("header only") << 54 - 0 << 0;
    }

    void shortFiles()
    {
        QFETCH(int, keep);
        QFETCH(int, namedLength);
        QByteArray bytes = bitmapFile(20, 10, false);
        const int full = int(bytes.size());
        if (namedLength != 0)
            putLe32(bytes, 2, full + namedLength);
        if (keep < 0)
            bytes.truncate(full + keep);
        else if (keep > 0)
            bytes.truncate(keep);
        QTemporaryDir dir;
        const QString path = written(dir, bytes);
        QVERIFY(!path.isEmpty());
        QVERIFY(fromFile(path).isNull());
        QVERIFY(splashImage(bytes).isNull());
    }
};

QTEST_GUILESS_MAIN(TestSplashBitmap)
#include "test_splash_bitmap.moc"
