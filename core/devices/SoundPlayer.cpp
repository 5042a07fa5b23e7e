#include "core/devices/SoundPlayer.h"

#include "core/devices/AlsaMessages.h"
#include "core/devices/ErrorSound.h"
#include "core/devices/SdlLibrary.h"

Q_LOGGING_CATEGORY(lcSound, "tavok.sound", QtInfoMsg)

SoundPlayer &SoundPlayer::instance()
{
    static SoundPlayer player;
    return player;
}

bool SoundPlayer::open()
{
    if (m_device != 0)
        return true;
    if (m_failed)
        return false;
    const SdlLibrary *sdl = sdlLibrary();
    if (!sdl) {
        m_failed = true;
        return false;
    }

    // SDL must not take over Ctrl+C and SIGTERM from the program.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a sound card ALSA would print its errors on the terminal at every start.
    routeAlsaMessagesToLog();
    // Audio on its own: a failure here must not touch the joystick subsystem.
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qCInfo(lcSound).noquote() << "no sound device:" << sdl->GetError();
        m_failed = true;
        return false;
    }
    m_audioInitialised = true;

    SDL_AudioSpec wanted{};
    wanted.freq = ErrorSound::SampleRate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = Uint8(ErrorSound::Channels);
    wanted.samples = 1024;
    wanted.callback = nullptr; // queued audio
    // No allowed changes: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID device = sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        qCInfo(lcSound).noquote() << "no sound device:" << sdl->GetError();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        m_audioInitialised = false;
        m_failed = true;
        return false;
    }
    m_device = device;
    return true;
}

bool SoundPlayer::play(const QByteArray &pcm)
{
    if (pcm.isEmpty() || m_device == 0)
        return false;
    const SdlLibrary *sdl = sdlLibrary(); // loaded: the device was opened through it
    sdl->ClearQueuedAudio(m_device);
    if (sdl->QueueAudio(m_device, pcm.constData(), Uint32(pcm.size())) != 0)
        return false;
    sdl->PauseAudioDevice(m_device, 0);
    return true;
}

quint32 SoundPlayer::queuedBytes() const
{
    return m_device != 0 ? sdlLibrary()->GetQueuedAudioSize(m_device) : 0;
}

void SoundPlayer::shutdown()
{
    if (m_device != 0) {
        sdlLibrary()->CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_audioInitialised) {
        sdlLibrary()->QuitSubSystem(SDL_INIT_AUDIO);
        m_audioInitialised = false;
    }
    m_failed = false;
}
