#pragma once

#include <SDL.h>

// The SDL2 functions Tavok calls (sound and joystick), looked up in the library the first time
// one is needed rather than linked: SDL2 brings the sound servers' and codecs' libraries with
// it, and loading them all before the first window would slow every start-up for a device that
// is used later, if at all.
struct SdlLibrary {
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&::SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
    decltype(&::SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&::SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
    decltype(&::SDL_NumJoysticks) NumJoysticks = nullptr;
    decltype(&::SDL_JoystickOpen) JoystickOpen = nullptr;
    decltype(&::SDL_JoystickClose) JoystickClose = nullptr;
    decltype(&::SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
    decltype(&::SDL_JoystickUpdate) JoystickUpdate = nullptr;
    decltype(&::SDL_JoystickGetAxis) JoystickGetAxis = nullptr;
    decltype(&::SDL_WaitEventTimeout) WaitEventTimeout = nullptr;
    decltype(&::SDL_PeepEvents) PeepEvents = nullptr;
};

// SDL2 loaded and every function found, or nullptr (then there is no sound and no joystick,
// as when SDL finds no device). Loaded once; safe to call from any thread.
const SdlLibrary *sdlLibrary();
