/*
 * Places the controls of the run screen. The screen width selects one of three classes, which
 * fixes the picture positions, label boxes and font size, while the client size and the frame
 * pieces decide where the backpanel, bars and labels go. The pictures keep fixed places inside the
 * backpanel, so they move with it when it is centred.
 */
#include "core/layout/RunScreenLayout.h"

#include "core/layout/ExerciseFontSize.h"

#include "core/pictures/BitmapList.h"
#include "core/exercise/TrialPlan.h"
#include "core/pictures/ScreenClass.h"

namespace {

// Both arrays run top, left, right, bottom, so one index means the same side in each. The
// displaced points lie about halfway between the middle and the answer of that side.
struct ClassPositions {
    std::array<QPoint, 4> answers;
    QPoint middle;
    std::array<QPoint, 4> displaced;
};

// A class other than 640 or 800 gets the largest set of positions.
ClassPositions positionsFor(int cls)
{
    switch (cls) {
    case 640:
        return {{QPoint(170, 4), QPoint(4, 128), QPoint(336, 128), QPoint(170, 253)},
                QPoint(170, 128),
                {QPoint(170, 68), QPoint(89, 128), QPoint(251, 128), QPoint(170, 188)}};
    case 800:
        return {{QPoint(208, 5), QPoint(4, 157), QPoint(412, 157), QPoint(208, 309)},
                QPoint(208, 157),
                {QPoint(208, 82), QPoint(108, 157), QPoint(308, 157), QPoint(208, 231)}};
    default:
        return {{QPoint(262, 4), QPoint(4, 195), QPoint(520, 195), QPoint(262, 384)},
                QPoint(262, 195),
                {QPoint(262, 102), QPoint(135, 195), QPoint(389, 195), QPoint(262, 288)}};
    }
}

} // namespace

RunScreenPictureSizes RunScreenPictureSizes::fromLists(const BitmapList &haupt, const BitmapList &scheme)
{
    RunScreenPictureSizes sizes;
    sizes.background = haupt.size(AnswerBackgroundPicture);
    sizes.picture = haupt.size(StimulusItems::colourPatch(2)); // all answer pictures are of one size
    sizes.leftEdgeWidth = scheme.width(SchemeItems::RunLeftEdge);
    sizes.rightEdgeWidth = scheme.width(SchemeItems::RunRightEdge);
    sizes.topEdgeHeight = scheme.height(SchemeItems::RunTopEdge);
    sizes.bottomEdgeHeight = scheme.height(SchemeItems::RunBottomEdge);
    return sizes;
}

int labelBoxOffset(int screenWidth)
{
    switch (screenClass(screenWidth)) {
    case 640: return 6;
    case 800: return 7;
    default: return 10;
    }
}

int pointsToPixels(int points)
{
    // Adding half the divisor rounds to the nearest pixel: 11 points are 14.67 pixels, and (1056 +
    // 36) / 72 gives 15.
    return (points * 96 + 36) / 72;
}

RunScreenLayout computeRunScreenLayout(int screenWidth, int width, int height, const RunScreenPictureSizes &sizes)
{
    const int cls = screenClass(screenWidth);
    const ClassPositions pos = positionsFor(cls);
    const int w28 = sizes.leftEdgeWidth;
    const int w25 = sizes.rightEdgeWidth;
    const int h31 = sizes.topEdgeHeight;
    const int h30 = sizes.bottomEdgeHeight;
    const int t = labelBoxOffset(screenWidth);

    RunScreenLayout layout;
    const QSize bg = sizes.background;
    layout.backpanel = QRect((width - bg.width()) / 2, (height - bg.height()) / 2, bg.width(), bg.height());
    for (int i = 0; i < 4; ++i) {
        layout.answers[i] = QRect(pos.answers[i], sizes.picture);
        layout.displaced[i] = QRect(pos.displaced[i], sizes.picture);
    }
    layout.middle = QRect(pos.middle, sizes.picture);

    // The bars are 8 thick and keep 6 pixels from the frame pieces. Hence the 12 taken off the
    // lengths (6 at both ends) and the 14 (6 + 8) for the right and bottom bars. They share their
    // corners, so neighbouring bars overlap there.
    const int barLeft = w28 + 6;
    const int barTop = h31 + 6;
    const int barHeight = height - h31 - h30 - 12;
    const int barWidth = width - w28 - w25 - 12;
    layout.bars[0] = QRect(barLeft, barTop, 8, barHeight);
    layout.bars[1] = QRect(width - w25 - 14, barTop, 8, barHeight);
    layout.bars[2] = QRect(barLeft, barTop, barWidth, 8);
    layout.bars[3] = QRect(barLeft, height - h30 - 14, barWidth, 8);

    // left() + width() is the first pixel beyond the backpanel; QRect::right() would be one less.
    layout.typeLabelTopLeft = QPoint(layout.backpanel.left() + layout.backpanel.width(), 2 * h31);
    layout.typeLabelPointSize = exerciseFontSize(screenWidth);

    const int half = width / 2;
    // The bottom frame bar starts at height - h30, and the label box lies t below that.
    const int labelTop = height - h30 + t;
    switch (cls) {
    case 640:
        layout.labelPointSize = 9;
        // The two labels stand on either side of the centre: here the time ends at half - 2 and
        // the count starts at half + 2. In the other classes the distance is 4 on both sides.
        layout.timeLabel = QRect(half - 34, labelTop + 3, 32, 13);
        layout.countLabel = QRect(half + 2, labelTop + 3, 30, 13);
        break;
    case 800:
        layout.labelPointSize = 10;
        layout.timeLabel = QRect(half - 42, labelTop + 4, 38, 16);
        layout.countLabel = QRect(half + 4, labelTop + 4, 38, 16);
        break;
    default:
        layout.labelPointSize = 12;
        layout.timeLabel = QRect(half - 54, labelTop + 5, 50, 20);
        layout.countLabel = QRect(half + 4, labelTop + 5, 45, 20);
        break;
    }
    return layout;
}
