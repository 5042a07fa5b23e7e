/*
 * Derives the rectangles and font sizes of a screen's controls. The backpanel is what the four
 * edges leave of the client area, and both labels follow from its size, while the font sizes
 * depend on the screen width alone.
 */
#include "core/layout/InstructionScreenLayout.h"

#include "core/layout/ExerciseFontSize.h"

int instructionFontSize(int screenWidth)
{
    return exerciseFontSize(screenWidth);
}

int startHintFontSize(int screenWidth)
{
    const int size = instructionFontSize(screenWidth);
    // The quarter is cut to a whole number, so the result rounds up: 22 - 5 = 17.
    return size - size / 4;
}

InstructionScreenLayout computeInstructionScreenLayout(int screenWidth, QSize client, int leftEdgeWidth,
                                                       int rightEdgeWidth, int topEdgeHeight, int bottomEdgeHeight)
{
    InstructionScreenLayout l;
    l.backpanel = QRect(leftEdgeWidth, topEdgeHeight, client.width() - leftEdgeWidth - rightEdgeWidth,
                        client.height() - topEdgeHeight - bottomEdgeHeight);
    const int w = l.backpanel.width();
    const int h = l.backpanel.height();
    l.label1 = QRect(70, 20, w - 140, h - 40);
    // Ends 30 above the panel's lower edge and lies over the lower part of label1, which reaches
    // down to h - 20.
    l.label2 = QRect(10, h - 70, w - 20, 40);
    l.label1PointSize = instructionFontSize(screenWidth);
    l.label2PointSize = startHintFontSize(screenWidth);
    return l;
}
