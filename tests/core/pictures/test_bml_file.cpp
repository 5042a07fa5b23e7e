// The picture list file: a round trip keeps every pixel, and every kind of
// damage is rejected cleanly, with nothing of the file kept, by a full read and by the
// check that leaves the decoding for later.
#include "core/pictures/BmlFile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Each pixel depends on its position, so a shifted, swapped or lost pixel shows up in a
// comparison: (1, 0) gives red 37, green 0, blue 1. Alpha varies only for ARGB32 and is 255
// otherwise.
QImage pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor((x * 37) % 256, (y * 91) % 256, (x ^ y) % 256,
                                             format == QImage::Format_ARGB32 ? (x + y) % 256 : 255));
    return image;
}

// The two sizes differ in both directions, so pictures returned in the wrong order fail the size
// comparison.
QList<QImage> twoPictures()
{
    return {pattern(5, 3, QImage::Format_RGB32), pattern(2, 7, QImage::Format_RGB32)};
}

// Overwrites four bytes in place, so pos + 4 must not exceed the array's size. Calling data()
// detaches the array first, which keeps a copy's source unchanged.
void putU32(QByteArray &bytes, qsizetype pos, quint32 value)
{
    qToLittleEndian(value, bytes.data() + pos);
}

QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A device that fails every read.
class FailingDevice : public QIODevice {
public:
    // QIODevice::read() refuses a closed device without reaching readData(), so the device opens
    // itself to make the failure come from the read.
    FailingDevice() { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace

class TestBmlFile : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsPixels_data();
    void roundTripKeepsPixels();
    void rejectsDamagedFile_data();
    void rejectsDamagedFile();
    void rejectsFailingDevice();
    void refusesToWriteWhatItCannotRead_data();
    void refusesToWriteWhatItCannotRead();
};

void TestBmlFile::roundTripKeepsPixels_data()
{
    QTest::addColumn<QList<QImage>>("images");
    QTest::newRow("empty list") << QList<QImage>{};
    QTest::newRow("opaque pictures of different sizes") << twoPictures();
    QTest::newRow("alpha kept") << QList<QImage>{pattern(9, 4, QImage::Format_ARGB32)};
    // A side of exactly MaxSide is still allowed; one pixel more is refused in the writing test
    // below.
    QTest::newRow("largest side") << QList<QImage>{pattern(BmlFile::MaxSide, 1, QImage::Format_RGB32),
                                                   pattern(1, 1, QImage::Format_RGB32)};
}

void TestBmlFile::roundTripKeepsPixels()
{
    QFETCH(QList<QImage>, images);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.bml"));
    QCOMPARE(BmlFile::writeFile(path, images), BmlFile::Error::None);

    const BmlFile::ReadResult result = BmlFile::readFile(path);
    QCOMPARE(result.error, BmlFile::Error::None);
    QCOMPARE(result.images.size(), images.size());
    for (int i = 0; i < images.size(); ++i) {
        QCOMPARE(result.images[i].size(), images[i].size());
        // QImage's comparison also looks at the format, so both sides are brought to ARGB32;
        // opaque pictures get alpha 255 there.
        QCOMPARE(result.images[i].convertToFormat(QImage::Format_ARGB32),
                 images[i].convertToFormat(QImage::Format_ARGB32));
    }
}

// Each row pairs damaged bytes with the error expected and the zero-based item at fault, or -1
// when the fault belongs to the file as a whole.
void TestBmlFile::rejectsDamagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BmlFile::Error>("error");
    QTest::addColumn<int>("itemIndex");

    const QByteArray good = BmlFile::encode(twoPictures());
    // The offsets below are read out of these bytes, so an empty array has to end the function
    // here.
    QVERIFY(!good.isEmpty());
    // Offsets in the good file: header 16 bytes, then item 0's header and PNG.
    const qsizetype item0 = BmlFile::HeaderSize;
    // An item header holds the width at offset 0, the height at 4 and the PNG's byte length at 8,
    // all little-endian; the rows below patch these fields.
    const quint32 png0Length = qFromLittleEndian<quint32>(good.constData() + item0 + 8);
    const qsizetype item1 = item0 + BmlFile::ItemHeaderSize + png0Length;

    QTest::newRow("zero-length file") << QByteArray() << BmlFile::Error::Truncated << -1;
    // Too few bytes to compare the whole magic counts as a short file, not as a wrong magic.
    QTest::newRow("start of the magic only") << QByteArray("TAVO") << BmlFile::Error::Truncated << -1;
    QTest::newRow("a PNG file, not a list") << pngOf(pattern(3, 3, QImage::Format_RGB32))
                                            << BmlFile::Error::BadMagic << -1;
    QByteArray wrongMagic = good;
    wrongMagic[7] = 'X';
    QTest::newRow("wrong magic") << wrongMagic << BmlFile::Error::BadMagic << -1;
    QByteArray version2 = good;
    putU32(version2, 8, 2);
    QTest::newRow("unknown version") << version2 << BmlFile::Error::BadVersion << -1;
    // The count fills bytes 12 to 15, so 14 bytes keep only half of it.
    QTest::newRow("header cut inside the count") << good.left(14) << BmlFile::Error::Truncated << -1;
    QByteArray hugeCount = good;
    putU32(hugeCount, 12, 0xFFFFFFFFu);
    QTest::newRow("absurd count") << hugeCount << BmlFile::Error::TooManyItems << -1;
    QByteArray moreThanThere = good;
    // MaxItems itself passes the limit, so only the comparison with the bytes present can refuse
    // it. The expected index is -1, not 2, the first item that is not there.
    putU32(moreThanThere, 12, BmlFile::MaxItems);
    QTest::newRow("count larger than the file holds") << moreThanThere << BmlFile::Error::Truncated << -1;
    // Five bytes into item 1's header is inside its height field; item 0 is still whole, hence
    // index 1.
    QTest::newRow("cut inside an item header") << good.left(item1 + 5) << BmlFile::Error::Truncated << 1;
    QTest::newRow("cut inside a picture") << good.left(good.size() - 1) << BmlFile::Error::Truncated << 1;
    QByteArray hugeLength = good;
    // Near the top of 32 bits, a sum could wrap: 0xFFFFFFF0 + 16 is 0 in quint32. The length must
    // still be found larger than the rest of the file.
    putU32(hugeLength, item0 + 8, 0xFFFFFFF0u);
    QTest::newRow("absurd byte length") << hugeLength << BmlFile::Error::Truncated << 0;
    QByteArray zeroLength = good;
    putU32(zeroLength, item0 + 8, 0);
    QTest::newRow("zero byte length") << zeroLength << BmlFile::Error::BadImage << 0;
    QByteArray hugeWidth = good;
    putU32(hugeWidth, item0, 100000);
    QTest::newRow("absurd width") << hugeWidth << BmlFile::Error::BadSize << 0;
    QByteArray zeroHeight = good;
    putU32(zeroHeight, item1 + 4, 0);
    QTest::newRow("zero height") << zeroHeight << BmlFile::Error::BadSize << 1;
    QByteArray wrongSize = good;
    // Width 3 is within the limits, so only a comparison with the PNG's own width of 2 reveals it.
    putU32(wrongSize, item1, 3);
    QTest::newRow("size differs from the PNG") << wrongSize << BmlFile::Error::SizeMismatch << 1;
    QByteArray badPng = good;
    for (qsizetype i = item0 + BmlFile::ItemHeaderSize; i < item0 + BmlFile::ItemHeaderSize + 8; ++i)
        badPng[i] = 'z'; // the PNG signature
    QTest::newRow("picture bytes are no PNG") << badPng << BmlFile::Error::BadImage << 0;
    QByteArray brokenPixels = good;
    // The PNG ends with a 12-byte IEND chunk, preceded by the 4-byte checksum of the chunk before,
    // so 20 bytes back is still data. That checksum is left as it was, so the damage shows without
    // decoding.
    brokenPixels[item1 - 20] = char(brokenPixels[item1 - 20] ^ 0x5a); // inside item 0's compressed data
    QTest::newRow("PNG data damaged") << brokenPixels << BmlFile::Error::BadImage << 0;
    QTest::newRow("bytes after the last picture") << good + QByteArray("x") << BmlFile::Error::TrailingBytes << -1;
    QByteArray noEnd = good.left(good.size() - 12); // the last PNG without its IEND chunk
    // The stored length shrinks by the same 12 bytes; otherwise the row would report Truncated
    // instead of reaching the PNG check.
    putU32(noEnd, item1 + 8, qFromLittleEndian<quint32>(good.constData() + item1 + 8) - 12);
    QTest::newRow("PNG without its end") << noEnd << BmlFile::Error::BadImage << 1;
}

void TestBmlFile::rejectsDamagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(BmlFile::Error, error);
    QFETCH(int, itemIndex);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.bml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing flushes QFile's buffer, so the reads by path below see all the bytes.
    file.close();

    const BmlFile::ReadResult result = BmlFile::readFile(path);
    QCOMPARE(result.error, error);
    QCOMPARE(result.itemIndex, itemIndex);
    // This holds even when the fault is in item 1 and item 0 was good.
    QVERIFY(result.images.isEmpty());

    // Checking without decoding finds the same fault.
    const BmlFile::Index index = BmlFile::indexFile(path);
    QCOMPARE(index.error, error);
    QCOMPARE(index.itemIndex, itemIndex);
    QVERIFY(index.items.isEmpty());
}

void TestBmlFile::rejectsFailingDevice()
{
    FailingDevice device;
    // A read error must stay distinct from a short file, which is reported as Truncated.
    QCOMPARE(BmlFile::read(device).error, BmlFile::Error::Unreadable);
    QCOMPARE(BmlFile::readFile(QStringLiteral("/nonexistent/folder/haupt.bml")).error, BmlFile::Error::Unreadable);
}

void TestBmlFile::refusesToWriteWhatItCannotRead_data()
{
    QTest::addColumn<QList<QImage>>("images");
    QTest::newRow("null picture") << QList<QImage>{pattern(2, 2, QImage::Format_RGB32), QImage()};
    QTest::newRow("side above the limit") << QList<QImage>{QImage(BmlFile::MaxSide + 1, 1, QImage::Format_RGB32)};
    // The list's entries share one picture's pixels, so going over the count limit costs little
    // memory.
    QTest::newRow("too many pictures") << QList<QImage>(BmlFile::MaxItems + 1, pattern(1, 1, QImage::Format_RGB32));
}

void TestBmlFile::refusesToWriteWhatItCannotRead()
{
    QFETCH(QList<QImage>, images);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.bml"));
    // A good file has to exist first, or the refused write below could not show that it leaves the
    // old contents alone.
    QCOMPARE(BmlFile::writeFile(path, twoPictures()), BmlFile::Error::None);

    QCOMPARE(BmlFile::writeFile(path, images), BmlFile::Error::WriteFailed);
    // The file that was there is untouched.
    const BmlFile::ReadResult before = BmlFile::readFile(path);
    QCOMPARE(before.error, BmlFile::Error::None);
    QCOMPARE(before.images.size(), 2);
}

// QImage needs no window system, so a QCoreApplication is enough here.
QTEST_GUILESS_MAIN(TestBmlFile)
#include "test_bml_file.moc"
