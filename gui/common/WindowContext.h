#pragma once

#include <QRect>

struct ProgramEnvironment;

// What the shared window pieces (the dialog frame, the placing of the full-screen exercise
// screens) need to know of the program: where the working area lies on the screen and whether
// Tavok runs in ordinary windows ("win"). Start-up hands it over once the working area is fixed;
// the pieces never read the program-wide state themselves.
struct WindowContext {
    QRect workingArea{0, 0, 1024, 768};
    bool windowed = false;
};

// The values of the program's environment that the pieces need.
WindowContext windowContextOf(const ProgramEnvironment &env);

void setWindowContext(const WindowContext &context);
const WindowContext &windowContext();
