#include "core/devices/AlsaMessages.h"

#include "core/devices/SoundPlayer.h"

#include <cstdarg>
#include <cstdio>

#include <dlfcn.h>

namespace {

// snd_lib_error_handler_t and snd_lib_error_set_handler of <alsa/error.h>. The library is
// looked up at run time, as SDL does, so that Tavok does not depend on it.
using AlsaErrorHandler = void (*)(const char *file, int line, const char *function, int err, const char *fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void alsaMessage(const char *, int, const char *function, int, const char *fmt, ...)
{
    if (!lcSound().isDebugEnabled())
        return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    qCDebug(lcSound).noquote() << "ALSA:" << (function ? function : "") << text;
}

} // namespace

void routeAlsaMessagesToLog()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The same library SDL loads later; it stays loaded, so the handler stays in place.
    void *library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    if (auto setHandler = reinterpret_cast<AlsaSetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&alsaMessage);
}
