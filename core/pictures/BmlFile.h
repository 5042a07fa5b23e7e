#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class QIODevice;

// Reader and writer of Tavok's picture list files (".bml"): an ordered list of
// pictures, each stored as PNG with its width and height. The layout of the
// bytes is described in docs/bml-format.md.
//
// The reader takes nothing on trust: every length is checked against the bytes
// that are really left before anything is allocated, so a damaged or hostile
// file is rejected without a crash and without a large allocation.
namespace BmlFile {

inline constexpr char Magic[] = "TAVOKBML"; // 8 bytes, no terminator in the file
inline constexpr int MagicSize = 8;
inline constexpr quint32 FormatVersion = 1;
inline constexpr int HeaderSize = 16;     // magic, version, count
inline constexpr int ItemHeaderSize = 12; // width, height, byte length
inline constexpr int MaxItems = 1024;
inline constexpr int MaxSide = 4096;
inline constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

enum class Error {
    None,
    Unreadable,     // the file or device cannot be opened or read
    FileTooLarge,   // more than MaxFileSize bytes
    BadMagic,       // not a Tavok picture list file
    BadVersion,     // a format version this program does not know
    Truncated,      // the file ends inside a header or a picture
    TooManyItems,   // item count above MaxItems
    BadSize,        // width or height outside 1..MaxSide
    BadImage,       // the picture bytes are not a decodable PNG
    SizeMismatch,   // the PNG's size differs from the size in the item header
    TrailingBytes,  // bytes left over after the last item
    WriteFailed,    // writing: a picture could not be encoded or the device failed
};

struct ReadResult {
    Error error = Error::None;
    int itemIndex = -1; // the item at fault, -1 when the fault is in the file header
    QList<QImage> images;

    bool ok() const { return error == Error::None; }
};

// Where each picture of a file lies. An index is made with every check of a full read
// except the decoding of the pixels: the headers, each PNG's signature, its size (IHDR)
// against the item header, and the checksum of every PNG chunk, so that a damaged
// picture is found without decoding it.
struct Item {
    int width = 0;
    int height = 0;
    qsizetype offset = 0; // of the PNG in the file's bytes
    qsizetype length = 0;
};

struct Index {
    Error error = Error::None;
    int itemIndex = -1;
    QByteArray bytes; // the whole file
    QList<Item> items;

    bool ok() const { return error == Error::None; }
};

// A short English description of an error, for logs and tool output.
QString errorText(Error error);

// The whole file as bytes; an empty array when a picture is null, too large or cannot be encoded.
QByteArray encode(const QList<QImage> &images);
Error write(QIODevice &device, const QList<QImage> &images);
// Replaces the file as a whole (temporary file, then rename).
Error writeFile(const QString &path, const QList<QImage> &images);

Index index(const QByteArray &bytes);
Index indexFile(const QString &path);
// Decodes one item of an index; a null image when its pixels cannot be decoded
// (error BadImage) or come out in another size (SizeMismatch).
QImage decodeItem(const QByteArray &bytes, const Item &item, Error *error = nullptr);

ReadResult decode(const QByteArray &bytes);
ReadResult read(QIODevice &device);
ReadResult readFile(const QString &path);

} // namespace BmlFile
