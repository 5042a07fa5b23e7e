#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Small helpers for the fixed looks of the program's windows.

// A font of that family and pixel size.
QFont pixelFont(const QString &family, int pixelSize, bool bold);
// Arial bold at a size in pixels.
QFont arialBoldPixels(int pixelSize);
// Arial bold at a size in points on the 96 dpi screen the layouts are made for, whatever the
// display reports as its resolution.
QFont arialBoldPoints(int points);

// Fills the widget's background with `background` and, when `text` is given, sets its text colour.
void setColours(QWidget *widget, const QColor &background, const QColor &text = QColor());
// The same for a text area (edit, text view): its base and text roles too.
void setTextAreaColours(QWidget *widget, const QColor &background, const QColor &text = QColor());

// The green of dialog panels and the light green of their text areas.
namespace DialogColours {
inline const QColor Panel{0x52, 0xBE, 0xA0};
inline const QColor Light{0xD7, 0xFA, 0xF0};
inline const QColor Caption{0xD2, 0xDC, 0xF0};
inline const QColor Teal{0x40, 0x80, 0x80};
inline const QColor Separator{0x58, 0x82, 0xAD};
} // namespace DialogColours
