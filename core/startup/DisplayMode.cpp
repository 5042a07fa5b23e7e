/*
 * Works out how a working area of fixed size is shown: whether full screen is needed, at what
 * scale, on which screen and at what offset. fitWorkingArea supplies the scale that
 * screenScaleFactors caps for windows, and screenScaleFactorsSetting turns such a list into text.
 */
#include "core/startup/DisplayMode.h"

#include <QCoreApplication>
#include <algorithm>

bool fullScreenSwitch(bool windowed, QSize screen, int depth)
{
    if (windowed)
        return false;
    return !(screen == QSize(1024, 768) && depth >= 15);
}

QString colourDepthWarning(int depth)
{
    if (depth >= 15)
        return {};
    const QString colours = depth >= 8 ? QStringLiteral("256") : QStringLiteral("16");
    return QCoreApplication::translate(
               "THaupt",
               "WICHTIGER HINWEIS:\n\n"
               "Dieses Programm benötigt eine Windows-Farbtiefe von mindestens 15 Bit (32000 Farben).\n"
               "Ihr System ist momentan nur für die Darstellung von %1 Farben konfiguriert.\n\n"
               "Bitte erhöhen Sie die Farbtiefe von Windows über \"Systemsteuerung/Anzeige\".\n"
               "Das Programm wird bis dahin in Fehlfarben dargestellt.")
        .arg(colours);
}

WorkingAreaFit fitWorkingArea(QSize working, QSize screen)
{
    WorkingAreaFit fit;
    // An empty size would lead to a division by zero below, so the default fit (scale 1, no
    // offset) is returned.
    if (working.isEmpty() || screen.isEmpty())
        return fit;
    // The smaller ratio keeps the whole area visible: 1024 x 768 on 1920 x 1080 gives min(1.875,
    // 1.40625) = 1.40625.
    fit.scale = std::min(double(screen.width()) / working.width(), double(screen.height()) / working.height());
    // Dividing by the scale first gives the margin in working-area pixels: 1920 / 1.40625 - 1024
    // is about 341, and half of it, truncated, is 170.
    fit.left = int((screen.width() / fit.scale - working.width()) / 2);
    fit.top = int((screen.height() / fit.scale - working.height()) / 2);
    return fit;
}

QList<double> screenScaleFactors(QSize working, const QList<QSize> &screens, bool windowed)
{
    QList<double> factors;
    for (const QSize &screen : screens) {
        const double fill = fitWorkingArea(working, screen).scale;
        factors.append(windowed ? std::min(fill, 1.0) : fill);
    }
    return factors;
}

QByteArray screenScaleFactorsSetting(const QList<double> &factors)
{
    // An empty list passes this test too and gives an empty setting.
    if (std::all_of(factors.begin(), factors.end(), [](double f) { return f == 1.0; }))
        return {};
    QList<QByteArray> parts;
    for (double f : factors)
        parts.append(QByteArray::number(f, 'g', 10));
    return parts.join(';');
}

int screenHoldingPointer(const QList<QRect> &screens, QPoint pointer, bool pointerKnown, int primary)
{
    if (pointerKnown) {
        for (int i = 0; i < screens.size(); ++i) {
            if (screens.at(i).contains(pointer))
                return i;
        }
    }
    // Also reached when the pointer lies on none of the screens. An invalid primary index becomes
    // 0, even for an empty list.
    return primary >= 0 && primary < screens.size() ? primary : 0;
}

QPoint centredWorkingArea(QSize window, QSize working)
{
    // A window smaller than the working area would give negative offsets; 0 keeps the top-left
    // corner visible.
    return {std::max(0, (window.width() - working.width()) / 2), std::max(0, (window.height() - working.height()) / 2)};
}
