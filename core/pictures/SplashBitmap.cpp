#include "core/pictures/SplashBitmap.h"

QImage splashImage(const QByteArray &bytes)
{
    // A bitmap file names its own size; a shorter one was cut off.
    if (bytes.startsWith("BM") && bytes.size() >= 6) {
        const quint32 declared = quint8(bytes[2]) | quint8(bytes[3]) << 8 | quint8(bytes[4]) << 16
                                 | quint32(quint8(bytes[5])) << 24;
        if (declared > quint32(bytes.size()))
            return {};
    }
    return QImage::fromData(bytes);
}
