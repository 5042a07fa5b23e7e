#pragma once

#include "core/devices/JoystickAxes.h"

#include <vector>

// How joystick events become input of the exercise screens.

constexpr int JoystickDeadZone = 30; // |X| and |Y| up to 30 count as centre

// Stick and button act only when a joystick was captured at start and its use is chosen.
bool joystickUsable(bool joystickPresent, int useJoystick);

// The directions a stick position gives on the run screen, as key codes in the order they are
// given: left (37) or right (39) first, then up (38) or down (40). Empty: the stick is back in
// the centre, which releases the input.
std::vector<int> stickDirections(int x, int y);

// The window a joystick event reaches.
enum class JoystickTarget { None, InstructionScreen, RunScreen };

// Button 1 starts the run (Space on the instruction screen) when it goes down there.
bool buttonStartsRun(bool usable, bool pressed, JoystickTarget active);
// A move reaches the run screen only while it is the active window.
bool moveReachesRunScreen(bool usable, JoystickTarget active);
