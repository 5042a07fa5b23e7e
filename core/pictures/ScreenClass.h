#pragma once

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
