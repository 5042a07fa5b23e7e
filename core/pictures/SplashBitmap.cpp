#include "core/pictures/SplashBitmap.h"

#include <QBuffer>
#include <QImageReader>

namespace {

quint32 le32(const QByteArray &bytes, int at)
{
    return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8 | quint8(bytes[at + 2]) << 16
           | quint32(quint8(bytes[at + 3])) << 24;
}

quint16 le16(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

// Whether the pixel rows that an uncompressed bitmap of that size needs lie in the file.
bool bitmapRowsPresent(const QByteArray &bytes, QSize size)
{
    constexpr int InfoHeaderAt = 14;
    if (bytes.size() < InfoHeaderAt + 16)
        return true; // too short to tell: the decoder refuses it
    const quint32 headerSize = le32(bytes, InfoHeaderAt);
    quint32 bitsPerPixel = 0;
    quint32 compression = 0;
    if (headerSize == 12) {
        bitsPerPixel = le16(bytes, InfoHeaderAt + 10);
    } else if (headerSize >= 40 && bytes.size() >= InfoHeaderAt + 20) {
        bitsPerPixel = le16(bytes, InfoHeaderAt + 14);
        compression = le32(bytes, InfoHeaderAt + 16);
    } else {
        return true;
    }
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    if (compression != Uncompressed && compression != BitFields)
        return true; // run-length data is shorter than the picture
    const qint64 rowBytes = (qint64(size.width()) * bitsPerPixel + 31) / 32 * 4;
    return qint64(le32(bytes, 10)) + rowBytes * size.height() <= bytes.size();
}

} // namespace

QImage splashImage(const QByteArray &bytes)
{
    const bool bitmap = bytes.startsWith("BM");
    // A bitmap file names its own size; a shorter one was cut off.
    if (bitmap && bytes.size() >= 6 && le32(bytes, 2) > quint32(bytes.size()))
        return {};
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A bitmap goes straight to Qt's own reader: otherwise every image plugin is loaded to look
    // at the first bytes, which costs more than the picture itself.
    if (bitmap) {
        reader.setFormat(QByteArrayLiteral("bmp"));
        reader.setAutoDetectImageFormat(false);
    }
    // A few bytes can name a picture of many megapixels: its size is looked at before any pixel
    // is made, and a bitmap must hold the rows it names.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > SplashMaxSide || size.height() > SplashMaxSide)
        return {};
    if (bitmap && !bitmapRowsPresent(bytes, size))
        return {};
    // Some decoders make a picture of another size than their header named (a GIF that says
    // 1024 x 0 reads as 1024 x 32768): while this one reads, no decoder may take more than the
    // largest splash picture needs at 32 bits a pixel, and the picture read is measured again.
    const int allocationLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(SplashMaxSide * SplashMaxSide * 4 / (1024 * 1024) + 1);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(allocationLimit);
    if (image.width() > SplashMaxSide || image.height() > SplashMaxSide)
        return {};
    return image;
}
