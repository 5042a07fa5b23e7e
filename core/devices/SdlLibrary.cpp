/*
 * Loads SDL2 at run time and hands out a table of its functions, so the program starts without the
 * library too. The first request loads the library and looks up each name; later ones get the same
 * table. Callers get either a complete table or null, and must check for null before calling
 * through it.
 */
#include "core/devices/SdlLibrary.h"

#include <QLibrary>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSound)

namespace {

// SDL2's stable library name on each system (the same for every 2.x release).
QString libraryName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("SDL2");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("libSDL2-2.0.0.dylib");
#else
    return QStringLiteral("libSDL2-2.0.so.0");
#endif
}

// The pointer type is deduced from the table's field and the cast checks nothing, so the field
// must match the signature of the function named.
template<typename Function>
bool resolve(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

SdlLibrary load()
{
    SdlLibrary sdl;
    QLibrary library(libraryName());
    // Stays loaded for the program's life: the joystick's thread and SDL's own run in it.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qCInfo(lcSound).noquote() << "no SDL2:" << library.errorString();
        return {};
    }
    // The chain stops at the first name not found, so the error string logged below belongs to
    // that name.
    const bool all = resolve(library, sdl.SetHint, "SDL_SetHint") && resolve(library, sdl.InitSubSystem, "SDL_InitSubSystem")
        && resolve(library, sdl.QuitSubSystem, "SDL_QuitSubSystem") && resolve(library, sdl.GetError, "SDL_GetError")
        && resolve(library, sdl.OpenAudioDevice, "SDL_OpenAudioDevice")
        && resolve(library, sdl.CloseAudioDevice, "SDL_CloseAudioDevice")
        && resolve(library, sdl.ClearQueuedAudio, "SDL_ClearQueuedAudio")
        && resolve(library, sdl.QueueAudio, "SDL_QueueAudio")
        && resolve(library, sdl.PauseAudioDevice, "SDL_PauseAudioDevice")
        && resolve(library, sdl.GetQueuedAudioSize, "SDL_GetQueuedAudioSize")
        && resolve(library, sdl.NumJoysticks, "SDL_NumJoysticks") && resolve(library, sdl.JoystickOpen, "SDL_JoystickOpen")
        && resolve(library, sdl.JoystickClose, "SDL_JoystickClose")
        && resolve(library, sdl.JoystickInstanceID, "SDL_JoystickInstanceID")
        && resolve(library, sdl.JoystickUpdate, "SDL_JoystickUpdate")
        && resolve(library, sdl.JoystickGetAxis, "SDL_JoystickGetAxis")
        && resolve(library, sdl.WaitEventTimeout, "SDL_WaitEventTimeout")
        && resolve(library, sdl.PeepEvents, "SDL_PeepEvents");
    if (!all) {
        qCInfo(lcSound).noquote() << "no SDL2:" << library.errorString();
        // A partly filled table is dropped for an empty one, since SetHint may already be set and
        // would pass for success.
        return {};
    }
    return sdl;
}

} // namespace

const SdlLibrary *sdlLibrary()
{
    // Initialised once, even when several threads ask at the same time. A failed load is kept as
    // well and not tried again.
    static const SdlLibrary sdl = load();
    return sdl.SetHint ? &sdl : nullptr;
}
