/*
 * Converts between QString text and single-byte code page text in memory. Both directions share
 * one table for the bytes 80..9F: decode indexes it and encode searches it, so a changed entry
 * affects both alike. Outside that range byte and character have the same number.
 */
#include "core/files/Windows1252.h"

#include <array>
#include <cstdint>

namespace {

// Characters of the bytes 80..9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

char encodeUnit(char16_t u)
{
    // Characters U+0080..U+009F go on to the search: U+0081 is found at index 1 and returns to
    // byte 81, while U+0080 is not in the table and becomes '?'.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == u)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

namespace Windows1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char ch : bytes) {
        // Where char is signed, byte 80 would be negative without this cast and miss the range
        // test below.
        const auto b = std::uint8_t(ch);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character outside the code page: one '?'
            bytes.append('?');
        } else if (ch.isSurrogate()) {
            bytes.append('?');
        } else {
            bytes.append(encodeUnit(ch.unicode()));
        }
    }
    return bytes;
}

} // namespace Windows1252
