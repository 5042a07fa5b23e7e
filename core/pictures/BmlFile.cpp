/*
 * Turns a list of pictures into one byte stream of PNGs behind small headers and back, and refuses
 * malformed input with an error code. Writing goes from writeFile through write to encode, which
 * builds all bytes in memory before the device sees one. Reading first gathers the device's bytes
 * under a size limit; index then checks the structure and records where each PNG lies, and only
 * decodeItem inflates pixels. decode runs both steps, while indexFile stops after the checks, so
 * that single items can be decoded later from the bytes kept in the Index.
 */
#include "core/pictures/BmlFile.h"

#include "core/files/ProgramFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>

#include <array>
#include <cstring>

namespace BmlFile {

namespace {

void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Does no bounds check of its own: the caller must have made sure that four bytes exist at pos, as
// index does before each header it reads.
quint32 u32At(const QByteArray &bytes, qsizetype pos)
{
    return qFromLittleEndian<quint32>(bytes.constData() + pos);
}

// Compares while the value is still unsigned, so a side such as 0xFFFFFFFF is refused here and
// cannot turn negative in the later conversion to int.
bool validSide(quint32 side)
{
    return side >= 1 && side <= quint32(MaxSide);
}

QByteArray encodePng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return {};
    return png;
}

ReadResult fail(Error error, int itemIndex = -1)
{
    ReadResult result;
    result.error = error;
    result.itemIndex = itemIndex;
    return result;
}

Index failIndex(Error error, int itemIndex = -1)
{
    Index result;
    result.error = error;
    result.itemIndex = itemIndex;
    return result;
}

quint32 u32BigEndianAt(const char *at)
{
    return qFromBigEndian<quint32>(at);
}

// CRC-32 as PNG chunks carry it (ISO 3309, reflected, polynomial 0xEDB88320).
quint32 crc32(const char *data, qsizetype length, quint32 crc = 0)
{
    // The table is built once, on the first call; initialising a function-local static is
    // thread-safe, so index may run on several threads.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (qsizetype i = 0; i < length; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// The structure of one PNG without inflating it: the signature, IHDR first with the
// item's size, every chunk inside the item with a matching checksum, up to IEND.
Error checkPng(const char *png, const Item &item)
{
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    constexpr qsizetype ChunkOverhead = 12; // length, type, checksum
    // The shortest acceptable item holds the signature and a complete IHDR chunk: 8 + 12 + 13 = 33
    // bytes. This also keeps memcmp inside the item.
    if (item.length < qsizetype(sizeof signature) + ChunkOverhead + 13
        || std::memcmp(png, signature, sizeof signature) != 0)
        return Error::BadImage;
    qsizetype pos = sizeof signature;
    bool first = true;
    while (item.length - pos >= ChunkOverhead) {
        const quint32 dataLength = u32BigEndianAt(png + pos);
        // The loop condition guarantees that the subtraction is not negative. Comparing lengths
        // instead of adding dataLength to pos leaves no sum that could overflow.
        if (dataLength > quint64(item.length - pos - ChunkOverhead))
            return Error::BadImage;
        const char *type = png + pos + 4;
        const char *data = type + 4;
        // The checksum covers the four type bytes and the data but not the length field, and it is
        // stored directly after the data.
        if (crc32(type, 4 + qsizetype(dataLength)) != u32BigEndianAt(data + dataLength))
            return Error::BadImage;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || dataLength != 13)
                return Error::BadImage;
            // PNG stores its numbers big-endian, unlike the list's own headers, hence the separate
            // reader. Width and height are the first eight bytes of the IHDR data.
            if (u32BigEndianAt(data) != quint32(item.width) || u32BigEndianAt(data + 4) != quint32(item.height))
                return Error::SizeMismatch;
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            return Error::None;
        // Steps over length, type, data and checksum: after the signature and IHDR, pos goes from
        // 8 to 8 + 12 + 13 = 33.
        pos += ChunkOverhead + qsizetype(dataLength);
    }
    return Error::BadImage; // no IEND: the picture is cut short
}

} // namespace

QString errorText(Error error)
{
    switch (error) {
    case Error::None: return QStringLiteral("no error");
    case Error::Unreadable: return QStringLiteral("the file cannot be read");
    case Error::FileTooLarge: return QStringLiteral("the file is too large");
    case Error::BadMagic: return QStringLiteral("not a Tavok picture list file");
    case Error::BadVersion: return QStringLiteral("unknown format version");
    case Error::Truncated: return QStringLiteral("the file is cut short");
    case Error::TooManyItems: return QStringLiteral("too many pictures");
    case Error::BadSize: return QStringLiteral("picture size out of range");
    case Error::BadImage: return QStringLiteral("picture data cannot be decoded");
    case Error::SizeMismatch: return QStringLiteral("picture size differs from its header");
    case Error::TrailingBytes: return QStringLiteral("unexpected bytes after the last picture");
    case Error::WriteFailed: return QStringLiteral("the file cannot be written");
    }
    return {};
}

// An empty result can only mean failure: even an empty list gives the 16 header bytes. One
// unusable picture discards the whole output, so no partial file is ever returned.
QByteArray encode(const QList<QImage> &images)
{
    if (images.size() > MaxItems)
        return {};
    QByteArray out;
    out.append(Magic, MagicSize);
    appendU32(out, FormatVersion);
    appendU32(out, quint32(images.size()));
    for (const QImage &image : images) {
        if (image.isNull() || image.width() > MaxSide || image.height() > MaxSide)
            return {};
        const QByteArray png = encodePng(image);
        if (png.isEmpty())
            return {};
        appendU32(out, quint32(image.width()));
        appendU32(out, quint32(image.height()));
        appendU32(out, quint32(png.size()));
        out.append(png);
    }
    return out;
}

Error write(QIODevice &device, const QList<QImage> &images)
{
    const QByteArray bytes = encode(images);
    if (bytes.isEmpty() || !device.isWritable())
        return Error::WriteFailed;
    if (device.write(bytes) != bytes.size())
        return Error::WriteFailed;
    // A short write counts as a failure too, since write compares the number of bytes taken with
    // the full length.
    return Error::None;
}

Error writeFile(const QString &path, const QList<QImage> &images)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // before that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error::WriteFailed;
    const Error error = write(file, images);
    if (error != Error::None) {
        file.cancelWriting();
        return error;
    }
    return file.commit() ? Error::None : Error::WriteFailed;
}

// Walks the bytes once, with pos at the next unread byte. Faults in the file header and trailing
// bytes are reported with item index -1, faults in a picture with that picture's index.
Index index(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    if (size > MaxFileSize)
        return failIndex(Error::FileTooLarge);

    // A file shorter than the header is "cut short" when what there is matches
    // the magic, and "not ours" otherwise.
    const qsizetype magicBytes = std::min<qsizetype>(size, MagicSize);
    // Five bytes "TAVOK" match as far as they go and end as Truncated below, while five other
    // bytes are BadMagic. Empty input compares nothing and is Truncated.
    if (std::memcmp(bytes.constData(), Magic, size_t(magicBytes)) != 0)
        return failIndex(Error::BadMagic);
    if (size < HeaderSize)
        return failIndex(Error::Truncated);
    if (u32At(bytes, MagicSize) != FormatVersion)
        return failIndex(Error::BadVersion);

    const quint32 count = u32At(bytes, MagicSize + 4);
    if (count > quint32(MaxItems))
        return failIndex(Error::TooManyItems);
    qsizetype pos = HeaderSize;
    // Refuses an impossible count before memory is reserved for it: three items need at least 36
    // bytes after the header, so a 40-byte file, with 24 left, fails here. The limit on count
    // keeps the product small.
    if (qsizetype(count) * ItemHeaderSize > size - pos)
        return failIndex(Error::Truncated);

    Index result;
    result.items.reserve(count);
    for (int index = 0; index < int(count); ++index) {
        // The check before the loop counted headers only. The pictures read so far have used up
        // bytes as well, so the room must be checked again for each item.
        if (size - pos < ItemHeaderSize)
            return failIndex(Error::Truncated, index);
        const quint32 width = u32At(bytes, pos);
        const quint32 height = u32At(bytes, pos + 4);
        const quint32 length = u32At(bytes, pos + 8);
        pos += ItemHeaderSize;
        if (!validSide(width) || !validSide(height))
            return failIndex(Error::BadSize, index);
        // pos never passes size, so the difference is not negative, and the unsigned 64-bit
        // comparison holds for every 32-bit length.
        if (length > quint64(size - pos))
            return failIndex(Error::Truncated, index);
        if (length == 0)
            return failIndex(Error::BadImage, index);
        const Item item{int(width), int(height), pos, qsizetype(length)};
        const Error pngError = checkPng(bytes.constData() + pos, item);
        if (pngError != Error::None)
            return failIndex(pngError, index);
        result.items.append(item);
        pos += qsizetype(length);
    }
    if (pos != size)
        return failIndex(Error::TrailingBytes);
    // Item offsets count from the start of these bytes, so they travel together in the Index.
    // QByteArray shares its data, so this copies no picture.
    result.bytes = bytes;
    return result;
}

// The range check at the top covers an Item that does not belong to these bytes. Every path sets
// error when the caller passes one, on success to None.
QImage decodeItem(const QByteArray &bytes, const Item &item, Error *error)
{
    const auto failed = [error](Error e) {
        if (error)
            *error = e;
        return QImage();
    };
    if (item.offset < 0 || item.length <= 0 || item.offset + item.length > bytes.size())
        return failed(Error::Truncated);
    // Read straight out of the file's bytes, without a copy.
    QByteArray png = QByteArray::fromRawData(bytes.constData() + item.offset, item.length);
    // The buffer reads memory owned by bytes, which must stay alive and unchanged until the
    // decoding ends; nothing here keeps a reference beyond the call.
    QBuffer buffer(&png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead())
        return failed(Error::BadImage);
    // The size the PNG announces is checked before its pixels are decoded, so a
    // picture header cannot make us allocate more than MaxSide x MaxSide.
    const QSize expected(item.width, item.height);
    const QSize announced = reader.size();
    // A reader that cannot tell the size beforehand gives an invalid QSize; that case passes here
    // and is caught by the comparison after decoding.
    if (announced.isValid() && announced != expected)
        return failed(Error::SizeMismatch);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return failed(Error::BadImage);
    if (image.size() != expected)
        return failed(Error::SizeMismatch);
    if (error)
        *error = Error::None;
    return image;
}

// All or nothing: the first picture that fails to decode drops those already decoded, and the
// result carries only the error and that index.
ReadResult decode(const QByteArray &bytes)
{
    const Index checked = index(bytes);
    if (!checked.ok())
        return fail(checked.error, checked.itemIndex);
    ReadResult result;
    result.images.reserve(checked.items.size());
    for (int i = 0; i < checked.items.size(); ++i) {
        Error error = Error::None;
        QImage image = decodeItem(checked.bytes, checked.items.at(i), &error);
        if (error != Error::None)
            return fail(error, i);
        result.images.append(std::move(image));
    }
    return result;
}

namespace {

// The device's bytes up to MaxFileSize, read in chunks rather than trusting the
// device's size: what a device announces and what it delivers may differ.
Error readAll(QIODevice &device, QByteArray &bytes)
{
    if (!device.isReadable())
        return Error::Unreadable;
    // An early refusal for devices that know their size. A sequential device has no meaningful
    // size, so for it only the running total in the loop applies.
    if (!device.isSequential() && device.size() - device.pos() > MaxFileSize)
        return Error::FileTooLarge;
    constexpr qint64 chunk = 64 * 1024;
    QByteArray buffer(chunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(buffer.data(), chunk);
        if (got < 0)
            return Error::Unreadable;
        if (got == 0)
            break;
        // Checked before appending, so bytes never grows past MaxFileSize; a file of exactly that
        // size is still accepted.
        if (bytes.size() + got > MaxFileSize)
            return Error::FileTooLarge;
        bytes.append(buffer.constData(), qsizetype(got));
    }
    return Error::None;
}

Error readAllOfFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!openProgramFile(file))
        return Error::Unreadable;
    return readAll(file, bytes);
}

} // namespace

ReadResult read(QIODevice &device)
{
    QByteArray bytes;
    const Error error = readAll(device, bytes);
    return error == Error::None ? decode(bytes) : fail(error);
}

ReadResult readFile(const QString &path)
{
    QByteArray bytes;
    const Error error = readAllOfFile(path, bytes);
    return error == Error::None ? decode(bytes) : fail(error);
}

Index indexFile(const QString &path)
{
    QByteArray bytes;
    const Error error = readAllOfFile(path, bytes);
    return error == Error::None ? index(bytes) : failIndex(error);
}

} // namespace BmlFile
