#pragma once

#include <QString>

// The instruction screen's texts in the language of the installed translators.

// What the exercise type group/version asks: lines separated by a carriage return (13),
// the last line after an empty one.
QString instructionText(int group, int version);

// How to start the run; names the joystick button only when the joystick may be used.
QString startHint(bool joystickUsable);
