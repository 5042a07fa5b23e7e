// The window system offers none of the extras: every call does nothing.
#include "platform/NativeWindow.h"

namespace platform::native {

bool available()
{
    return false;
}

void setOwner(QWindow *, quint32) {}

quint32 owner(QWindow *)
{
    return 0;
}

void addSkipTaskbar(QWindow *) {}

bool hasState(QWindow *, const char *)
{
    return false;
}

void roundTrip() {}

} // namespace platform::native
