#pragma once

#include <QImage>
#include <QList>

// The eight pictures of the dialog frame, indexed by FrameLayout::Piece, 24 bits per pixel.
// Blue with a lighter bevel on the outer edge and a light line where the content begins;
// the top-right corner carries the close mark.
QList<QImage> makeFramePieces();

namespace FrameColours {
constexpr unsigned Blue = 0x2A659A;
constexpr unsigned InnerLine = 0xD7FAF0;
constexpr unsigned Title = 0xC8FAE6;
} // namespace FrameColours
