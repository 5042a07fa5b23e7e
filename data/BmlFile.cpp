/*
 * Reads and writes picture lists as a binary container: a magic, a version and a count, then for
 * each picture its width, height, byte length and PNG data. Writing goes from writeFile through
 * write to encode, which builds the whole file in memory before a byte reaches the device. Reading
 * goes from readFile through read, which gathers a bounded number of bytes, to decode, which
 * checks the numbers before relying on them. The first failure ends the work with an Error, and a
 * failed read hands back none of the pictures decoded so far.
 */
#include "data/BmlFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace BmlFile {

namespace {

void appendU32(QByteArray &out, quint32 value)
{
    // The byte order is fixed here and in u32At, so files do not depend on the machine: 258 is
    // stored as 02 01 00 00.
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 u32At(const QByteArray &bytes, qsizetype pos)
{
    // Does no bounds check; the caller must have made sure that four bytes exist at pos.
    return qFromLittleEndian<quint32>(bytes.constData() + pos);
}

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

QByteArray encode(const QList<QImage> &images)
{
    // An empty result means refusal. It cannot be confused with an empty list, which still yields
    // the header.
    if (images.size() > MaxItems)
        return {};
    QByteArray out;
    out.append(Magic, MagicSize);
    appendU32(out, FormatVersion);
    appendU32(out, quint32(images.size()));
    for (const QImage &image : images) {
        // Keeps to the same side limits as decode, so that a written file is not refused for its
        // picture sizes.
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
    // A partial write counts as a failure too; the device may then already hold some of the bytes.
    if (device.write(bytes) != bytes.size())
        return Error::WriteFailed;
    return Error::None;
}

Error writeFile(const QString &path, const QList<QImage> &images)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // leaves an existing file as it was.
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

ReadResult decode(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    if (size > MaxFileSize)
        return fail(Error::FileTooLarge);

    // A file shorter than the header is "cut short" when what there is matches
    // the magic, and "not ours" otherwise.
    const qsizetype magicBytes = std::min<qsizetype>(size, MagicSize);
    if (std::memcmp(bytes.constData(), Magic, size_t(magicBytes)) != 0)
        return fail(Error::BadMagic);
    // From here on the version and count fields can be read without further length checks.
    if (size < HeaderSize)
        return fail(Error::Truncated);
    if (u32At(bytes, MagicSize) != FormatVersion)
        return fail(Error::BadVersion);

    const quint32 count = u32At(bytes, MagicSize + 4);
    if (count > quint32(MaxItems))
        return fail(Error::TooManyItems);
    qsizetype pos = HeaderSize;
    // Each picture needs at least its item header, so an exaggerated count is refused before
    // memory is reserved for it.
    if (qsizetype(count) * ItemHeaderSize > size - pos)
        return fail(Error::Truncated);

    ReadResult result;
    result.images.reserve(count);
    for (int index = 0; index < int(count); ++index) {
        // Still needed after the check on the whole count, because the data of earlier pictures
        // may have used up the bytes.
        if (size - pos < ItemHeaderSize)
            return fail(Error::Truncated, index);
        const quint32 width = u32At(bytes, pos);
        const quint32 height = u32At(bytes, pos + 4);
        const quint32 length = u32At(bytes, pos + 8);
        pos += ItemHeaderSize;
        if (!validSide(width) || !validSide(height))
            return fail(Error::BadSize, index);
        // Compared as 64-bit unsigned, so a length above the signed 32-bit range cannot turn
        // negative; size - pos is not negative after the check above.
        if (length > quint64(size - pos))
            return fail(Error::Truncated, index);
        if (length == 0)
            return fail(Error::BadImage, index);

        // Read straight out of the file's bytes, without a copy.
        QByteArray png = QByteArray::fromRawData(bytes.constData() + pos, qsizetype(length));
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        // Makes the named PNG format decide rather than the content, so another image format
        // inside the file is not accepted.
        reader.setDecideFormatFromContent(false);
        if (!reader.canRead())
            return fail(Error::BadImage, index);
        // The size the PNG announces is checked before its pixels are decoded, so a
        // picture header cannot make us allocate more than MaxSide x MaxSide.
        const QSize announced = reader.size();
        // An invalid size means the reader could not tell it in advance; the check after decoding
        // then settles the matter.
        if (announced.isValid() && announced != QSize(int(width), int(height)))
            return fail(Error::SizeMismatch, index);
        QImage image;
        if (!reader.read(&image) || image.isNull())
            return fail(Error::BadImage, index);
        if (image.size() != QSize(int(width), int(height)))
            return fail(Error::SizeMismatch, index);
        result.images.append(image);
        pos += qsizetype(length);
    }
    // The pictures must fill the file exactly; pos now stands just behind the last one.
    if (pos != size)
        return fail(Error::TrailingBytes);
    return result;
}

ReadResult read(QIODevice &device)
{
    if (!device.isReadable())
        return fail(Error::Unreadable);
    // A sequential device has no usable total size, so for it only the limit inside the loop
    // applies.
    if (!device.isSequential() && device.size() - device.pos() > MaxFileSize)
        return fail(Error::FileTooLarge);

    // Read in chunks rather than trusting the device's size: what a device
    // announces and what it delivers may differ.
    QByteArray bytes;
    constexpr qint64 chunk = 64 * 1024;
    QByteArray buffer(chunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(buffer.data(), chunk);
        if (got < 0)
            return fail(Error::Unreadable);
        if (got == 0)
            break;
        // Checked before appending, so the collected bytes never exceed MaxFileSize.
        if (bytes.size() + got > MaxFileSize)
            return fail(Error::FileTooLarge);
        bytes.append(buffer.constData(), qsizetype(got));
    }
    return decode(bytes);
}

ReadResult readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Error::Unreadable);
    return read(file);
}

} // namespace BmlFile
