/*
 * Builds pixel-sized fonts and recolours widgets through their palettes. The Arial helpers end in
 * pixelFont(); the colour helpers change a copy of the widget's palette, so roles they do not name
 * keep their values.
 */
#include "gui/common/WidgetLook.h"

#include <QWidget>

QFont pixelFont(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont arialBoldPixels(int pixelSize)
{
    return pixelFont(QStringLiteral("Arial"), pixelSize, true);
}

// Adding 36, half the divisor, makes the integer division round to nearest: 11 points give 1092 /
// 72 = 15 pixels.
QFont arialBoldPoints(int points)
{
    // Points at 96 dpi, rounded to the nearest pixel.
    return arialBoldPixels((points * 96 + 36) / 72);
}

void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, background);
    if (text.isValid())
        pal.setColor(QPalette::WindowText, text);
    widget->setPalette(pal);
    // Without auto-fill a plain child widget would not paint the Window colour.
    widget->setAutoFillBackground(true);
}

void setTextAreaColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    if (text.isValid()) {
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::Text, text);
    }
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}
