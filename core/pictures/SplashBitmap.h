#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

// The splash picture (DATA/splash.bmp) from its bytes: a null image when they are no picture,
// a bitmap file that is shorter than the size it names for itself or than the pixel rows its
// picture needs (cut off, it would show garbage), or a picture wider or higher than
// SplashMaxSide.
QImage splashImage(const QByteArray &bytes);

// The same from a file: a plain 24-bit bitmap, as the splash is, is made into the picture row by
// row as it is read (no copy of the whole file in memory, no general decoder); anything else is
// read whole and given to splashImage(bytes).
QImage splashImage(QIODevice &file);

inline constexpr int SplashMaxSide = 4096;

// The most of the file that is read.
inline constexpr qint64 SplashMaxBytes = 64 * 1024 * 1024;
