#pragma once

// The numbers of the pictures in the two lists of DATA/<class>/: what the picture generator
// draws at each place and what the program takes from there. Both include this header, so
// a number changes in one place for both.

// haupt.bml / ehaupt.bml (TDaten::HauptBMListe): answer and stimulus pictures and the
// background of the answer area. Values w (word), c (print colour), n (count) and d (digit)
// are 1..4, the variant j of a pattern 0..2.
namespace StimulusItems {

constexpr int colourPatch(int c) { return c - 1; }
constexpr int digit(int d) { return 4 + d - 1; }
constexpr int colourWord(int w) { return 8 + w - 1; }
constexpr int wordInColour(int w, int c) { return 12 + 4 * (w - 1) + (c - 1); }
constexpr int dots(int n, int j) { return 28 + 3 * (n - 1) + j; }
constexpr int repeatedDigit(int d, int n, int j) { return 40 + 3 * (4 * (d - 1) + (n - 1)) + j; }

// Pictures 0..StimulusCount-1 are stimuli and answers.
inline constexpr int StimulusCount = repeatedDigit(4, 4, 2) + 1;
inline constexpr int AnswerArea = StimulusCount;
// Items a list holds.
inline constexpr int Count = AnswerArea + 1;

static_assert(digit(1) == colourPatch(4) + 1 && colourWord(1) == digit(4) + 1);
static_assert(wordInColour(1, 1) == colourWord(4) + 1 && dots(1, 0) == wordInColour(4, 4) + 1);
static_assert(repeatedDigit(1, 1, 0) == dots(4, 2) + 1);
static_assert(StimulusCount == 88 && Count == 89);

} // namespace StimulusItems

// scheme.bml / escheme.bml (TDaten::SchemeBMPliste): the main screen's button faces, logo
// and background, the faces of the two exercise-group buttons, and the frame pieces of the
// main window and of the full-screen exercise screens.
namespace SchemeItems {

enum Item {
    UserButtonRest = 0, UserButtonOver = 1, UserButtonPressed = 2,
    SmallButtonRest = 3, SmallButtonOver = 4, SmallButtonPressed = 5,
    MainLeftEdge = 6, MainBottomRight = 7, MainTopEdge = 8, MainTopLeft = 9, MainTopRight = 10,
    Logo = 11,
    MainRightEdge = 12, MainBottomEdge = 13, MainBottomLeft = 14,
    MainBackground = 15,
    Group1Rest = 16, Group1Over = 17,
    FirstUnused = 18, LastUnused = 21,
    Group2Rest = 22, Group2Over = 23,
    RunTopLeft = 24, RunRightEdge = 25, RunBottomLeft = 26, RunTopRight = 27, RunLeftEdge = 28,
    RunBottomRight = 29, RunBottomEdge = 30, RunTopEdge = 31, RunLabelBox = 32,
};

// Items a list holds.
inline constexpr int Count = RunLabelBox + 1;
static_assert(Count == 33);

} // namespace SchemeItems
