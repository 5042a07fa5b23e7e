#pragma once

#include <QByteArray>
#include <QImage>

// The splash picture (DATA/splash.bmp) from its bytes: a null image when they are no picture,
// or a bitmap file that is shorter than the size it names for itself (cut off, it would show
// garbage).
QImage splashImage(const QByteArray &bytes);

// The most of the file that is read.
inline constexpr qint64 SplashMaxBytes = 64 * 1024 * 1024;
