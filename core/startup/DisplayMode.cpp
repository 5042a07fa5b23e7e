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
    if (working.isEmpty() || screen.isEmpty())
        return fit;
    fit.scale = std::min(double(screen.width()) / working.width(), double(screen.height()) / working.height());
    fit.left = int((screen.width() / fit.scale - working.width()) / 2);
    fit.top = int((screen.height() / fit.scale - working.height()) / 2);
    return fit;
}

QByteArray screenScaleFactors(QSize working, const QList<QSize> &screens, bool windowed)
{
    QList<QByteArray> factors;
    bool scaled = false;
    for (const QSize &screen : screens) {
        double factor = fitWorkingArea(working, screen).scale;
        if (windowed)
            factor = std::min(factor, 1.0);
        scaled = scaled || factor != 1.0;
        factors.append(QByteArray::number(factor, 'g', 10));
    }
    return scaled ? factors.join(';') : QByteArray();
}

int screenHoldingPointer(const QList<QRect> &screens, QPoint pointer, bool pointerKnown, int primary)
{
    if (pointerKnown) {
        for (int i = 0; i < screens.size(); ++i) {
            if (screens.at(i).contains(pointer))
                return i;
        }
    }
    return primary >= 0 && primary < screens.size() ? primary : 0;
}

QPoint centredWorkingArea(QSize window, QSize working)
{
    return {std::max(0, (window.width() - working.width()) / 2), std::max(0, (window.height() - working.height()) / 2)};
}
