#pragma once

#include "core/exercise/JoystickRouting.h"

#include <QtGlobal>

class JoystickDevice;

// The two joystick events of the program. Both act only when a joystick was captured at start
// and its use is chosen in the options.

// Button 1 went down (pressed) or up: down starts the run while the instruction screen is the
// active window.
void JoystickButton1_Change(bool pressed);
// The stick moved to x (-400..400), y (-300..300) at stampNs on the monotonic clock: on the
// run screen, while it is the active window, the directions outside the dead zone, or the
// release when the stick is back inside it.
void JoystickJoyMove(int x, int y, qint64 stampNs);

// Which exercise screen is the active window.
JoystickTarget activeJoystickTarget();

// Captures the data module's joystick and routes its events to the handlers above; whether a
// joystick could be captured.
bool captureJoystick();
