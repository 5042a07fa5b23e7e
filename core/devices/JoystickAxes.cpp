/*
 * Scales axis readings in integers, truncating toward zero: at range 400, 81 gives 0.
 */
#include "core/devices/JoystickAxes.h"

#include <algorithm>

int scaleAxis(int raw, int range)
{
    return std::clamp(raw * range / 32767, -range, range);
}
