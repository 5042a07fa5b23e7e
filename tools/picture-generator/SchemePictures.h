#pragma once

#include "PictureClass.h"

#include <QImage>
#include <QList>

// The scheme list: the main screen's button faces, logo and background, the
// faces of the two exercise-group buttons, and the frame pieces of the main
// window and of the full-screen exercise screens.
namespace SchemePictures {

inline constexpr int Count = 33;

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

QList<QImage> draw(const PictureClass &pc, PictureLanguage language);

} // namespace SchemePictures
