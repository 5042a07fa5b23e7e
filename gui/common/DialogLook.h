#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// The look shared by the content panels of the framed dialogs.
namespace DialogLook {

inline const QColor PanelColour{0x52, 0xBE, 0xA0};

inline QFont arialBold(int pixelSize)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// Fills the widget's background with `colour`.
inline void fill(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace DialogLook
