// Built without the Wayland client extras: every call does nothing.
#include "platform/NativeWayland.h"

namespace platform::wayland {

bool available()
{
    return false;
}

bool activate(QWindow *)
{
    return false;
}

void fullScreenOnAnyOutput(QWindow *) {}

void flush() {}

} // namespace platform::wayland
