#pragma once

// The scale of the joystick's axes as the program reads them.

constexpr int JoystickXRange = 400; // X runs from -400 (full left) to +400 (full right)
constexpr int JoystickYRange = 300; // Y runs from -300 (full up) to +300 (full down)

// An axis reading of the device (-32768..32767) scaled to -range..+range, 0 at the centre.
int scaleAxis(int raw, int range);
