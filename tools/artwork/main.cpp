// artwork: draws Tavok's icon set and the launcher's picture at build time.
//
//   artwork OUTPUT_FOLDER SIZE...
//
// writes tavok.svg, tavok-<size>.png for each size given, launcher-banner.png (the
// launcher's 500 x 203 picture in 256 colours) and launcher-icon.png.

#include "IconShapes.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

QImage iconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. The area outside the rounded plate is never painted and
    // stays transparent only through this.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintIcon(painter, QRectF(0, 0, size, size), tavokIconShapes());
    return image;
}

QFont pixelFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sizes in pixels keep the text the same whatever the screen resolution says, so it fits the
    // fixed rectangles of the banner.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// An image in at most 256 colours: its most frequent colours, every pixel mapped to the
// nearest of them. The pictures drawn here are flat plates with smoothed edges, for which
// this keeps the plates exact and the edges close.
QImage toIndexed256(const QImage &source)
{
    // Brings every pixel to one opaque 32-bit form, so that equal colours are equal numbers and
    // the lines can be read as QRgb.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
    }
    QList<QRgb> palette = counts.keys();
    // Most frequent first. Equal counts are ordered by colour value, because the order of QHash
    // keys can differ between runs and would change the written file.
    std::sort(palette.begin(), palette.end(), [&](QRgb a, QRgb b) {
        return counts.value(a) != counts.value(b) ? counts.value(a) > counts.value(b) : a < b;
    });
    if (palette.size() > 256)
        palette.resize(256);

    // Remembers the answer for each colour, so the search through the palette is done once per
    // colour and not once per pixel.
    QHash<QRgb, int> nearest;
    auto indexOf = [&](QRgb colour) {
        const auto found = nearest.constFind(colour);
        if (found != nearest.constEnd())
            return *found;
        int best = 0;
        // The largest possible distance is 3 * 255 * 255 = 195075, well within an int.
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < palette.size(); ++i) {
            const int dr = qRed(colour) - qRed(palette[i]);
            const int dg = qGreen(colour) - qGreen(palette[i]);
            const int db = qBlue(colour) - qBlue(palette[i]);
            const int distance = dr * dr + dg * dg + db * db;
            // On a tie the earlier entry stays, which is the more frequent colour. A colour in the
            // palette finds itself at distance 0.
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        nearest.insert(colour, best);
        return best;
    };

    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Each line is fetched on its own because QImage may pad lines to a multiple of four
        // bytes.
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = uchar(indexOf(line[x]));
    }
    return indexed;
}

// The launcher's picture: the icon on a blue plate with the program's name.
QImage launcherBanner()
{
    QImage image(500, 203, QImage::Format_RGB32);
    image.fill(QColor(0x1c, 0x30, 0x50));
    QPainter painter(&image);
    // The yellow strip fills the last 13 rows, 190 to 202. The icon below ends at 16 + 159 = 175
    // and stays clear of it.
    painter.fillRect(QRect(0, 190, 500, 13), QColor(0xf2, 0xc1, 0x4e));
    paintIcon(painter, QRectF(20, 16, 159, 159), tavokIconShapes());

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    painter.setFont(pixelFont(56, true));
    painter.drawText(QRect(205, 24, 280, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tavok"));
    painter.setFont(pixelFont(16, false));
    painter.drawText(QRect(207, 96, 285, 44), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Training der selektiven\nAufmerksamkeit"));
    painter.setPen(QColor(0xf2, 0xc1, 0x4e));
    painter.setFont(pixelFont(14, true));
    painter.drawText(QRect(207, 146, 285, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Installation"));
    // Painting must be finished before the image is read for the conversion.
    painter.end();
    return toIndexed256(image);
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs the font system, which is there only once a QGuiApplication exists.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: artwork OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "artwork: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so this one check catches words, zero and
        // negative sizes. Icons for the sizes before it are already written by then.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "artwork: bad icon size %s\n", argv[i]);
            return 2;
        }
        // save stands on the left of && so that it still runs after an earlier failure: every
        // picture is tried and every failed one reported.
        ok = save(iconImage(size), out.filePath(QStringLiteral("tavok-%1.png").arg(size))) && ok;
    }
    QFile svg(out.filePath(QStringLiteral("tavok.svg")));
    const QByteArray svgBytes = iconSvg(tavokIconShapes());
    if (!svg.open(QIODevice::WriteOnly) || svg.write(svgBytes) != svgBytes.size()) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    ok = save(launcherBanner(), out.filePath(QStringLiteral("launcher-banner.png"))) && ok;
    ok = save(iconImage(64), out.filePath(QStringLiteral("launcher-icon.png"))) && ok;
    // 1 means something could not be written, while 2 is kept for wrong arguments.
    return ok ? 0 : 1;
}
