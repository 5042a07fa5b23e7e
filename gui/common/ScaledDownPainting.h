#pragma once

class QApplication;

// Qt paints nothing smaller than its pixels: on a window whose device pixel ratio is below 1
// (a screen smaller than the working area) the painter keeps the scale of 1, so every picture
// and text would come out at full size, and cut where the window's pixels end. Once this is
// installed, every window of the program that is shown on such a screen is painted at the
// working area's size and shrunk onto its pixels (smoothly), only where it changed.
// Install once, before the first window is shown, when a screen is scaled below 1.
void installScaledDownPainting(QApplication &app);
