#pragma once

#include <QByteArray>
#include <QtGlobal>

// Plays 16-bit mono PCM at 22050 Hz through SDL2's audio output, without
// waiting. The device is opened once, at the first sound. When there is no
// sound device, or opening it fails, every sound is silently dropped.
class SoundPlayer {
public:
    static SoundPlayer &instance();

    // Starts the samples at once, cutting off whatever is still playing.
    // Returns at once; false when nothing could be queued (no device).
    bool play(const QByteArray &pcm);

    // Bytes still waiting to be played; 0 when there is no device.
    quint32 queuedBytes() const;

    // Closes the device and SDL's audio; the next play() opens it again.
    void shutdown();

private:
    SoundPlayer() = default;
    bool ensureOpen();

    quint32 m_device = 0; // SDL_AudioDeviceID, 0 = none
    bool m_audioInitialised = false;
    bool m_failed = false; // opening failed once: stay silent, do not retry
};
