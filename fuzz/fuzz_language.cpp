// libFuzzer target for the language file (sprache.dat): any bytes are read as the file and
// give German or English; only the first line (ended by CR or LF) counts, so whatever follows it
// changes nothing.

#include "core/files/Language.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

int languageOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readLanguage(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const int language = languageOf(bytes);
    if (language != German && language != English)
        std::abort();
    // The first line ends at the first CR or LF.
    qsizetype newline = 0;
    while (newline < bytes.size() && bytes[newline] != '\r' && bytes[newline] != '\n')
        ++newline;
    if (newline < bytes.size() && newline < 4000 && languageOf(bytes.first(newline + 1) + "english\n") != language)
        std::abort();
    return 0;
}
