#pragma once

#include <QSize>

#include <algorithm>

// Size class of the working screen: 640, 800 or 1024.
// Chooses picture folders, run-screen positions and font sizes.
constexpr int screenClass(int screenWidth)
{
    if (screenWidth >= 1 && screenWidth <= 750)
        return 640;
    if (screenWidth >= 751 && screenWidth <= 820)
        return 800;
    return 1024;
}

// Point size of the main screen's button captions.
constexpr int mainButtonFontSize(int screenWidth)
{
    switch (screenClass(screenWidth)) {
    case 640: return 8;
    case 800: return 10;
    default: return 12;
    }
}

// The working area the windows take for a working screen size. The class follows the size as
// given, but no area is shown smaller than the smallest class (640 x 480): a "debug" size of 0
// or less would otherwise leave a main window nobody can see or reach with a key.
constexpr int MinimumShownWidth = 640;
constexpr int MinimumShownHeight = 480;
constexpr QSize shownWorkingArea(int screenWidth, int screenHeight)
{
    return QSize(std::max(screenWidth, MinimumShownWidth), std::max(screenHeight, MinimumShownHeight));
}
