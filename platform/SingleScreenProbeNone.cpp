#include "platform/SingleScreenProbe.h"

// Without X11 extras the screens are always asked of Qt.
namespace platform {

std::optional<SingleScreen> singleX11Screen(int, char **)
{
    return std::nullopt;
}

bool qtWillUseX11(int, char **)
{
    return false;
}

} // namespace platform
