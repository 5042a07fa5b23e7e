/*
 * Maps a width to a point size through adjoining inclusive bands: 660 gives 12, 661 gives 16.
 */
#include "core/layout/ExerciseFontSize.h"

int exerciseFontSize(int screenWidth)
{
    if (screenWidth >= 1 && screenWidth <= 660)
        return 12;
    if (screenWidth >= 661 && screenWidth <= 820)
        return 16;
    if (screenWidth >= 821 && screenWidth <= 1060)
        return 22;
    return 26;
}
