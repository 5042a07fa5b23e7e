// libFuzzer target for the splash picture check (splash.bmp): any bytes give a picture or none,
// never a crash; a bitmap file that names a size larger than it is gives none, and no picture is
// larger than the splash check allows.

#include "core/pictures/SplashBitmap.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage image = splashImage(bytes);
    if (bytes.startsWith("BM") && bytes.size() >= 6) {
        const quint32 declared = quint8(bytes[2]) | quint8(bytes[3]) << 8 | quint8(bytes[4]) << 16
                                 | quint32(quint8(bytes[5])) << 24;
        if (declared > quint32(bytes.size()) && !image.isNull())
            std::abort();
    }
    if (!image.isNull()) {
        if (image.width() > SplashMaxSide || image.height() > SplashMaxSide)
            std::abort();
        (void)image.pixel(image.width() - 1, image.height() - 1);
    }
    return 0;
}
