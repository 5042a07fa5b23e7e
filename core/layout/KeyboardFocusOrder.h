#pragma once

#include <QList>
#include <QRect>

// How the keyboard moves between the controls of a screen: Tab and Shift+Tab step through
// them in reading order (the order of the list, wrapping round), the arrow keys go to the
// nearest control in their direction.
namespace KeyboardFocusOrder {

enum class Direction { Left, Right, Up, Down };

// The index after (forward) or before `current` in a ring of `count` controls; 0 when
// `current` is none of them (-1).
int step(int current, int count, bool forward);

// The index of the control nearest to `rects[current]` in `direction`, or `current` when
// none lies that way. A control counts when its centre lies ahead in that direction and it
// is in line with the current one (they overlap across the direction) or within 45 degrees
// of the direction. A control in line always wins over one off to the side (Right from the
// second of a row goes to the third, never to a button above the row); among those of one
// kind the nearest is the one with the smallest distance between the centres plus the
// distance across the direction; among near ties (2 pixels) the earlier in reading order.
int neighbour(const QList<QRect> &rects, int current, Direction direction);

} // namespace KeyboardFocusOrder
