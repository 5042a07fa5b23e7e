#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// Arial bold at a size in pixels.
QFont arialBoldPixels(int pixelSize);
// Arial bold at a size in points on the 96 dpi screen the layouts are made for, whatever the
// display reports as its resolution.
QFont arialBoldPoints(int points);
// Fills the widget's background with `background` and, when `text` is given, sets its text colour.
void setColours(QWidget *widget, const QColor &background, const QColor &text = QColor());
