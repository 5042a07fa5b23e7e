#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>

// What the sound output met: one line when no sound device could be opened; with debug
// enabled, the sound library's own complaints.
Q_DECLARE_LOGGING_CATEGORY(lcSound)

// Plays 16-bit mono PCM at 22050 Hz through SDL2's audio output, without
// waiting. The device is opened once, ahead of the first sound (open(), at
// start-up), so that playing only queues samples. When there is no sound
// device, or opening it fails, that is said in one line on tavok.sound and
// every sound is silently dropped.
class SoundPlayer {
public:
    static SoundPlayer &instance();

    // Opens the sound device; true when it is open. A failed opening is not
    // tried again until shutdown().
    bool open();
    bool isOpen() const { return m_device != 0; }

    // Starts the samples at once, cutting off whatever is still playing.
    // Returns at once; false when nothing could be queued (no open device).
    // It never opens the device itself: that can take tens of milliseconds.
    bool play(const QByteArray &pcm);

    // Bytes still waiting to be played; 0 when there is no device.
    quint32 queuedBytes() const;

    // Closes the device and SDL's audio; open() may then try again.
    void shutdown();

private:
    SoundPlayer() = default;

    quint32 m_device = 0; // SDL_AudioDeviceID, 0 = none
    bool m_audioInitialised = false;
    bool m_failed = false; // opening failed once: stay silent, do not retry
};
