#pragma once

#include <QByteArray>
#include <QImage>

// The splash picture (DATA/splash.bmp) from its bytes: a null image when they are no picture,
// a bitmap file that is shorter than the size it names for itself or than the pixel rows its
// picture needs (cut off, it would show garbage), or a picture wider or higher than
// SplashMaxSide.
QImage splashImage(const QByteArray &bytes);

inline constexpr int SplashMaxSide = 4096;

// The most of the file that is read.
inline constexpr qint64 SplashMaxBytes = 64 * 1024 * 1024;
