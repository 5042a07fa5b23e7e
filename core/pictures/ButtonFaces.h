#pragma once

#include <QImage>
#include <QList>

// The faces of the dialog buttons (the button list), drawn in code:
// items 0..2 small faces of 76 x 25 (rest, pointer over, pressed),
// items 3..5 the ordinary dialog button of 138 x 34 (rest, pointer over, pressed),
// items 6..8 the action buttons of 138 x 34 (rest, pointer over, pressed).
// The faces carry no text; a button draws its caption over them.
namespace ButtonFaces {

inline constexpr int Count = 9;
inline constexpr int SmallWidth = 76;
inline constexpr int SmallHeight = 25;
inline constexpr int Width = 138;
inline constexpr int Height = 34;

QList<QImage> draw();

} // namespace ButtonFaces
