#pragma once

// The font size, in points, of the large texts of the two exercise screens (the instruction
// text and the run screen's type label), by ScreenWidth: 1..660 → 12, 661..820 → 16,
// 821..1060 → 22, any other width (above 1060, or 0 or less) → 26. One table for both screens.
int exerciseFontSize(int screenWidth);
