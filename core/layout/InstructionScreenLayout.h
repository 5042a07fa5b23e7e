#pragma once

#include <QRect>
#include <QSize>

// Font sizes of the instruction text and of the start hint, in points, by ScreenWidth: the
// text as the run screen's type label (exerciseFontSize: 12, 16, 22 or 26); the hint a quarter
// smaller (9, 12, 17 or 20).
int instructionFontSize(int screenWidth);
int startHintFontSize(int screenWidth);

// Where the instruction screen's controls stand. backpanel is relative to the client area,
// the two labels to backpanel.
struct InstructionScreenLayout {
    QRect backpanel;
    QRect label1; // the instruction text
    QRect label2; // the start hint
    int label1PointSize = 0;
    int label2PointSize = 0;
};

// For a client area of `client` inside frame pieces of the given edge sizes (left edge width,
// right edge width, top edge height, bottom edge height).
InstructionScreenLayout computeInstructionScreenLayout(int screenWidth, QSize client, int leftEdgeWidth,
                                                       int rightEdgeWidth, int topEdgeHeight, int bottomEdgeHeight);
