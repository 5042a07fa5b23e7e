// A picture list filled from a checked file without decoding it: the same pictures as a
// full read, sizes known before any decoding, decoding on demand and ahead on a worker,
// and a picture whose pixels fail to decode after its checks passed.
#include "core/pictures/BitmapList.h"
#include "core/pictures/BmlFile.h"

#include <QTest>
#include <QThread>
#include <QtEndian>

#include <array>
#include <atomic>
#include <memory>

namespace {

QImage pattern(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor((x * 37 + seed) % 256, (y * 91) % 256, (x ^ y ^ seed) % 256));
    return image;
}

QList<QImage> pictures(int count)
{
    QList<QImage> list;
    for (int i = 0; i < count; ++i)
        list << pattern(20 + i % 7, 10 + i % 5, i);
    return list;
}

// CRC-32 of PNG chunks, to damage a picture's compressed data without its checksums
// telling: only decoding finds that.
quint32 pngCrc(const char *data, qsizetype length)
{
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < length; ++i) {
        crc ^= quint8(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

} // namespace

class TestBitmapList : public QObject {
    Q_OBJECT

private slots:
    void encodedListGivesThePicturesOfAFullRead();
    void decodedAheadOnAWorker();
    void replacedWhileTheWorkerRuns();
    void damageOnlyDecodingFinds();
    void aPictureBeingMadeIsWaitedFor();
    void theRestWaitsUntilAskedFor();
    void preparedOneAtATime();
};

void TestBitmapList::encodedListGivesThePicturesOfAFullRead()
{
    const QByteArray file = BmlFile::encode(pictures(12));
    const BmlFile::ReadResult full = BmlFile::decode(file);
    QVERIFY(full.ok());

    BitmapList list;
    list.setEncoded(BmlFile::index(file));
    QCOMPARE(list.count(), 12);
    QVERIFY(!list.allDecoded());
    for (int i = 0; i < 12; ++i)
        QCOMPARE(list.size(i), full.images[i].size());
    QVERIFY(!list.allDecoded()); // sizes come from the headers

    for (int i : {7, 0, 11, 7})
        QCOMPARE(list.image(i), full.images[i]);
    QCOMPARE(list.pixmap(3).toImage().convertToFormat(QImage::Format_RGB32), full.images[3]);
    QCOMPARE(list.image(12), QImage());
    QCOMPARE(list.size(-1), QSize());

    list.waitDecoded();
    QVERIFY(list.allDecoded());
    for (int i = 0; i < 12; ++i)
        QCOMPARE(list.image(i), full.images[i]);
}

void TestBitmapList::decodedAheadOnAWorker()
{
    BitmapList list;
    list.setEncoded(BmlFile::index(BmlFile::encode(pictures(40))));
    list.decodeInBackground();
    QTRY_VERIFY_WITH_TIMEOUT(list.allDecoded(), 10000); // nobody asked for a picture here
    QCOMPARE(list.image(39), pattern(20 + 39 % 7, 10 + 39 % 5, 39));
}

void TestBitmapList::replacedWhileTheWorkerRuns()
{
    BitmapList list;
    list.setEncoded(BmlFile::index(BmlFile::encode(pictures(60))));
    list.decodeInBackground();
    list.setImages({pattern(3, 3, 1)});
    QCOMPARE(list.count(), 1);
    QVERIFY(list.allDecoded());
    QCOMPARE(list.image(0), pattern(3, 3, 1));
    list.setImages({});
    QVERIFY(list.isEmpty());
}

void TestBitmapList::damageOnlyDecodingFinds()
{
    QByteArray file = BmlFile::encode(pictures(3));
    // Item 1's PNG: find its IDAT chunk, spoil the compressed bytes and mend the checksum.
    const qsizetype item1 = BmlFile::HeaderSize + BmlFile::ItemHeaderSize
        + qFromLittleEndian<quint32>(file.constData() + BmlFile::HeaderSize + 8) + BmlFile::ItemHeaderSize;
    const qsizetype idat = file.indexOf("IDAT", item1);
    QVERIFY(idat > item1);
    const quint32 length = qFromBigEndian<quint32>(file.constData() + idat - 4);
    QVERIFY(length > 4);
    for (qsizetype i = idat + 4; i < idat + 4 + qsizetype(length); ++i)
        file[i] = char(0xff);
    qToBigEndian(pngCrc(file.constData() + idat, 4 + qsizetype(length)), file.data() + idat + 4 + length);

    const BmlFile::Index index = BmlFile::index(file);
    QVERIFY(index.ok());
    QCOMPARE(BmlFile::decode(file).error, BmlFile::Error::BadImage); // a full read still refuses the file
    QCOMPARE(BmlFile::decode(file).itemIndex, 1);

    BitmapList list;
    list.setEncoded(index);
    list.waitDecoded();
    QVERIFY(list.image(1).isNull());
    QCOMPARE(list.size(1), pattern(21, 11, 1).size());
    QCOMPARE(list.image(2), pattern(22, 12, 2));
}

// A picture the worker for the next window is drawing when this thread asks for it is waited
// for, not drawn twice; what the low-priority worker draws is never waited for.
void TestBitmapList::aPictureBeingMadeIsWaitedFor()
{
    const QList<QImage> originals = pictures(4);
    auto draws = std::make_shared<std::array<std::atomic<int>, 4>>();
    BitmapList list;
    list.setDrawn(BmlFile::index(BmlFile::encode(originals)), [draws, originals](int item) {
        ++(*draws)[item];
        QThread::msleep(150);
        return originals.at(item);
    });
    list.decodeInBackground({2});
    QTRY_COMPARE((*draws)[2].load(), 1);
    QCOMPARE(list.image(2), originals.at(2));
    QCOMPARE((*draws)[2].load(), 1);
    list.waitDecoded();
    QVERIFY(list.allDecoded());
    QCOMPARE((*draws)[2].load(), 1);
    for (int i = 0; i < 4; ++i)
        QVERIFY((*draws)[i].load() >= 1);
}

// The main screen's pictures are drawn ahead alone; the others only once the rest is started.
void TestBitmapList::theRestWaitsUntilAskedFor()
{
    const QList<QImage> originals = pictures(5);
    auto draws = std::make_shared<std::array<std::atomic<int>, 5>>();
    BitmapList list;
    list.setDrawn(BmlFile::index(BmlFile::encode(originals)), [draws, originals](int item) {
        ++(*draws)[item];
        return originals.at(item);
    });
    list.decodeInBackground({1, 3}, false);
    QTRY_VERIFY((*draws)[1].load() == 1 && (*draws)[3].load() == 1);
    QTest::qWait(300); // time enough for a worker that wrongly took the rest
    for (int i : {0, 2, 4})
        QCOMPARE((*draws)[i].load(), 0);
    QVERIFY(!list.allDecoded());
    list.decodeInBackground();
    QTRY_VERIFY_WITH_TIMEOUT(list.allDecoded(), 10000);
    for (int i = 0; i < 5; ++i)
        QCOMPARE((*draws)[i].load(), 1);
    QCOMPARE(list.image(4), originals.at(4));
}

// Each call makes one more picture ready for painting, so a caller can spread the work over
// its idle moments, and says when none is left.
void TestBitmapList::preparedOneAtATime()
{
    BitmapList list;
    list.setEncoded(BmlFile::index(BmlFile::encode(pictures(3))));
    QVERIFY(list.prepareNext());
    QVERIFY(list.prepareNext());
    QVERIFY(!list.allDecoded());
    QVERIFY(!list.prepareNext());
    QVERIFY(list.allDecoded());
    QVERIFY(!list.prepareNext());
}

QTEST_MAIN(TestBitmapList)
#include "test_bitmap_list.moc"
