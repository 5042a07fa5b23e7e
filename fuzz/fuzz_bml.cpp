// libFuzzer target for the picture list reader (".bml"): any bytes are indexed (the header
// check, every item's header, PNG signature, size and chunk checksums) and every indexed item
// is decoded; the full read must agree with the index and its decoded items. A list that reads
// whole is written again and must read back as the same pictures.

#include "core/pictures/BmlFile.h"

#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool samePixels(const QImage &a, const QImage &b)
{
    return a.size() == b.size()
           && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const BmlFile::Index index = BmlFile::index(bytes);
    bool allDecode = index.ok();
    QList<QImage> decoded;
    if (index.ok()) {
        check(index.items.size() <= BmlFile::MaxItems);
        for (const BmlFile::Item &item : index.items) {
            check(item.offset >= 0 && item.length >= 0 && item.offset + item.length <= bytes.size());
            BmlFile::Error error = BmlFile::Error::None;
            const QImage image = BmlFile::decodeItem(bytes, item, &error);
            if (image.isNull()) {
                check(error != BmlFile::Error::None);
                allDecode = false;
                continue;
            }
            check(image.width() == item.width && image.height() == item.height);
            decoded.append(image);
        }
    }

    const BmlFile::ReadResult read = BmlFile::decode(bytes);
    check(read.ok() == allDecode);
    if (!read.ok()) {
        check(read.images.isEmpty() || read.error != BmlFile::Error::None);
        return 0;
    }
    check(read.images.size() == index.items.size());
    for (qsizetype i = 0; i < read.images.size(); ++i)
        check(samePixels(read.images[i], decoded[i]));

    // What was read can be written and read back unchanged.
    const QByteArray again = BmlFile::encode(read.images);
    check(!again.isEmpty() || read.images.isEmpty());
    const BmlFile::ReadResult back = BmlFile::decode(again);
    check(back.ok() && back.images.size() == read.images.size());
    for (qsizetype i = 0; i < back.images.size(); ++i)
        check(samePixels(back.images[i], read.images[i]));
    return 0;
}
