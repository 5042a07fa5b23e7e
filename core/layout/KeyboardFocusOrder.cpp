/*
 * Decides which control gets the focus next, working only on indexes and rectangles. step walks
 * the list as a ring, while neighbour compares the centres of the rectangles and picks the best
 * one in the given direction, or stays at current when none qualifies.
 */
#include "core/layout/KeyboardFocusOrder.h"

#include <cmath>
#include <cstdlib>

namespace KeyboardFocusOrder {

int step(int current, int count, bool forward)
{
    if (count <= 0)
        return -1;
    if (current < 0 || current >= count)
        return forward ? 0 : count - 1;
    // Going back adds count - 1 rather than subtracting 1, so the remainder is never negative:
    // with 5 entries, 0 goes to (0 + 4) % 5 = 4.
    return (current + (forward ? 1 : count - 1)) % count;
}

int neighbour(const QList<QRect> &rects, int current, Direction direction)
{
    if (current < 0 || current >= rects.size())
        return current;
    constexpr double TieTolerance = 2.0;
    const QRect source = rects.at(current);
    const QPoint from = source.center();
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    // Also marks that nothing has been found yet, since the loop skips current itself.
    int best = current;
    double bestScore = 0;
    bool bestInLine = false;
    for (int i = 0; i < rects.size(); ++i) {
        if (i == current)
            continue;
        const QRect target = rects.at(i);
        const QPoint to = target.center();
        const int dx = to.x() - from.x();
        const int dy = to.y() - from.y();
        int along = 0, across = 0;
        switch (direction) {
        case Direction::Left: along = -dx; across = dy; break;
        case Direction::Right: along = dx; across = dy; break;
        case Direction::Up: along = -dy; across = dx; break;
        case Direction::Down: along = dy; across = dx; break;
        }
        // In line: the two overlap across the direction.
        const bool inLine = horizontal ? (target.top() <= source.bottom() && source.top() <= target.bottom())
                                       : (target.left() <= source.right() && source.left() <= target.right());
        // Out of line, a target may be at most as far across as along: 40 along and 30 across
        // stays, 30 along and 40 across is dropped.
        if (along <= 0 || (!inLine && std::abs(across) > along))
            continue;
        // The sideways offset counts twice: 40 along and 30 across scores 50 + 30 = 80, worse than
        // 70 straight ahead.
        const double score = std::hypot(double(along), double(across)) + std::abs(across);
        // A control in line beats any off to the side, however near; among equals the
        // candidates come in reading order, so a later one must be clearly nearer.
        const bool better = best == current || (inLine && !bestInLine)
            || (inLine == bestInLine && score < bestScore - TieTolerance);
        if (better) {
            best = i;
            bestScore = score;
            bestInLine = inLine;
        }
    }
    return best;
}

} // namespace KeyboardFocusOrder
