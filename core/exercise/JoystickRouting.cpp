/*
 * Decides from its arguments alone, with no stored state, what stick and button do on the exercise
 * screens.
 */
#include "core/exercise/JoystickRouting.h"

#include <algorithm>

bool joystickUsable(bool joystickPresent, int useJoystick)
{
    return joystickPresent && useJoystick == 1;
}

std::vector<int> stickDirections(int x, int y)
{
    // The comparisons are strict, so exactly 30 or -30 is still centre; x = -31, y = 31 gives 37,
    // then 40.
    std::vector<int> keys;
    if (x < -JoystickDeadZone)
        keys.push_back(37);
    if (x > JoystickDeadZone)
        keys.push_back(39);
    if (y < -JoystickDeadZone)
        keys.push_back(38);
    if (y > JoystickDeadZone)
        keys.push_back(40);
    return keys;
}

bool buttonStartsRun(bool usable, bool pressed, JoystickTarget active)
{
    return usable && pressed && active == JoystickTarget::InstructionScreen;
}

bool moveReachesRunScreen(bool usable, JoystickTarget active)
{
    return usable && active == JoystickTarget::RunScreen;
}
