#pragma once

#include <QImage>

// The start-up picture (splash.bmp): the program's name on the dark card look of the
// pictures, with the four answer colours as a band of tiles.
namespace SplashPicture {

constexpr int Width = 515;
constexpr int Height = 302;

QImage draw();

} // namespace SplashPicture
