#pragma once

#include <QImage>
#include <QList>

// All pictures of a list in rows on a grey sheet, each with its number above it.
QImage contactSheet(const QList<QImage> &images);
