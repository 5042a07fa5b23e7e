#include "platform/FontTeardown.h"

#ifdef TAVOK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

void emptyFontsBeforeTeardown()
{
#ifdef TAVOK_FONTCONFIG
    FcConfig *empty = FcConfigCreate();
    if (!empty)
        return;
    // Current, it holds a reference of its own; ours goes, so that freeing the current
    // configuration at the end really frees this one.
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty);
#endif
}

void noFontsAfterTeardown()
{
#ifdef TAVOK_FONTCONFIG
    FcConfigSetCurrent(nullptr);
#endif
}

} // namespace platform
