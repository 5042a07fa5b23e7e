#include "core/pictures/SplashBitmap.h"

#include <QBuffer>
#include <QImageReader>

#include <optional>
#include <vector>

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

namespace {

// The bitmap header of a plain picture: 24 bits a pixel, no compression, a sane size, and the
// rows it needs inside the file it names and inside the file as it is. Else nothing.
struct PlainBitmap {
    qint64 pixelsAt = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    qint64 rowBytes = 0;
};

std::optional<PlainBitmap> plainBitmap(const QByteArray &header, qint64 fileSize)
{
    constexpr int HeaderBytes = 14 + 40;
    if (header.size() < HeaderBytes || !header.startsWith("BM"))
        return std::nullopt;
    const qint32 width = qint32(le32(header, 18));
    const qint32 height = qint32(le32(header, 22));
    if (le32(header, 14) < 40 || le16(header, 26) != 1 || le16(header, 28) != 24 || le32(header, 30) != 0)
        return std::nullopt;
    if (width <= 0 || width > SplashMaxSide || height == 0 || height < -SplashMaxSide || height > SplashMaxSide)
        return std::nullopt;
    PlainBitmap bitmap;
    bitmap.pixelsAt = le32(header, 10);
    bitmap.width = width;
    bitmap.height = height < 0 ? -height : height;
    bitmap.topDown = height < 0;
    bitmap.rowBytes = (qint64(width) * 24 + 31) / 32 * 4;
    const qint64 end = bitmap.pixelsAt + bitmap.rowBytes * bitmap.height;
    // A file shorter than the length it names was cut off.
    const qint64 named = le32(header, 2);
    if (bitmap.pixelsAt < HeaderBytes || named > fileSize || end > named)
        return std::nullopt;
    return bitmap;
}

} // namespace

QImage splashImage(QIODevice &file)
{
    const QByteArray header = file.peek(14 + 40);
    const std::optional<PlainBitmap> bitmap = file.isSequential() ? std::nullopt : plainBitmap(header, file.size());
    if (!bitmap)
        return splashImage(file.read(SplashMaxBytes));
    QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
    if (image.isNull() || !file.seek(bitmap->pixelsAt))
        return {};
    std::vector<char> row(size_t(bitmap->rowBytes));
    for (int i = 0; i < bitmap->height; ++i) {
        if (file.read(row.data(), bitmap->rowBytes) != bitmap->rowBytes)
            return {}; // the file got shorter while it was read
        const auto *from = reinterpret_cast<const uchar *>(row.data());
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(bitmap->topDown ? i : bitmap->height - 1 - i));
        for (int x = 0; x < bitmap->width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}
