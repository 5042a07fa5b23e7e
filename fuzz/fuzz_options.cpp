// libFuzzer target for the options file (optionen.cfg): any bytes are read as the file; a record
// comes out of the first 8 bytes or the defaults, and what is read is written back to exactly
// the bytes it came from.

#include "core/files/OptionsFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const OptionsRecord read = readOptions(buffer);
    const QByteArray written = encodeOptions(read);
    if (written.size() != 8)
        std::abort();
    if (bytes.size() >= 8 && written != bytes.first(8))
        std::abort(); // a full record survives a save unchanged
    if (bytes.size() < 8 && !(read == OptionsRecord{}))
        std::abort(); // a short file gives the defaults
    return 0;
}
