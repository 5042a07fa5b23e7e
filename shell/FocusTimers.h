#pragma once

// focustimeraus: stops the focus-return timers of the overall statistics dialog and of the
// instruction screen, each only while that window exists, so that at most one such timer
// runs. Neither window starts such a timer yet, so there is nothing to stop.
void focustimeraus();
