// The window system offers none of the extras: every call does nothing.
#include "platform/NativeWindow.h"

namespace platform::native {

bool available()
{
    return false;
}

void setOwner(QWindow *, quint32) {}

void addSkipTaskbar(QWindow *) {}

void roundTrip() {}

} // namespace platform::native
