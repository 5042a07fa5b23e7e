#pragma once

#include "PictureClass.h"

#include <QImage>
#include <QList>

// The main picture list: answer and stimulus pictures 0..87 and the
// background of the answer area, 88.
namespace StimulusPictures {

inline constexpr int Count = 89;

// Picture numbers, with values w, c, n, d in 1..4 and variant j in 0..2.
constexpr int colourPatch(int c) { return c - 1; }
constexpr int digit(int d) { return 4 + d - 1; }
constexpr int colourWord(int w) { return 8 + w - 1; }
constexpr int wordInColour(int w, int c) { return 12 + 4 * (w - 1) + (c - 1); }
constexpr int dots(int n, int j) { return 28 + 3 * (n - 1) + j; }
constexpr int repeatedDigit(int d, int n, int j) { return 40 + 3 * (4 * (d - 1) + (n - 1)) + j; }
inline constexpr int AnswerArea = 88;

QList<QImage> draw(const PictureClass &pc, PictureLanguage language);

} // namespace StimulusPictures
