#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Small helpers for the fixed looks of the program's dialogs.

// A font of that family and pixel size.
QFont pixelFont(const QString &family, int pixelSize, bool bold);

// Paints the widget's background in `background` (and its text in `text` when valid).
void setColours(QWidget *widget, const QColor &background, const QColor &text = QColor());

// The green of dialog panels and the light green of their text areas.
namespace DialogColours {
inline const QColor Panel{0x52, 0xBE, 0xA0};
inline const QColor Light{0xD7, 0xFA, 0xF0};
inline const QColor Caption{0xD2, 0xDC, 0xF0};
inline const QColor Teal{0x40, 0x80, 0x80};
inline const QColor Separator{0x58, 0x82, 0xAD};
} // namespace DialogColours
