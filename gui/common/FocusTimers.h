#pragma once

class QTimer;

// The focus-return timers of the overall statistics dialog and the instruction screen. Each
// window registers its timer when it is made; a timer that is destroyed with its window leaves
// the list by itself.
void registerFocusTimer(QTimer *timer);

// Stops every registered timer that still exists. A window calls it before it starts its own,
// so that at most one such timer runs.
void focustimeraus();
