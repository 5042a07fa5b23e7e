/*
 * Builds bold Arial fonts, with point sizes converted to pixels first, and recolours widgets
 * through their palette.
 */
#include "ui/WidgetLook.h"

#include "exercise/RunScreenLayout.h"

#include <QWidget>

QFont arialBoldPixels(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

QFont arialBoldPoints(int points)
{
    return arialBoldPixels(pointsToPixels(points));
}

void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, background);
    if (text.isValid())
        pal.setColor(QPalette::WindowText, text);
    widget->setPalette(pal);
    // Without this, a plain child widget would not paint the Window colour just set.
    widget->setAutoFillBackground(true);
}
