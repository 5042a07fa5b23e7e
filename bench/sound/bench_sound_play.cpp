// How long the error sound's play() call takes, first and later calls, on SDL's disk
// audio device (a real device thread writing to a file). The device is opened before
// the first play, as the data module does at start-up; the opening is timed on its own.
//
//     bench_sound_play [repeats]      (default 10 plays)
#include "core/devices/ErrorSound.h"
#include "core/devices/SoundPlayer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(2, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath(QStringLiteral("played.raw"))));
    const QByteArray pcm = ErrorSound::samples();
    SoundPlayer &player = SoundPlayer::instance();

    QElapsedTimer clock;
    clock.start();
    const bool opened = player.open();
    const double openUs = clock.nsecsElapsed() / 1e3;
    std::printf("open device (at start-up): %8.1f us%s\n", openUs, opened ? "" : "  (failed: no disk device)");
    if (!opened)
        return 1;

    for (int i = 1; i <= repeats; ++i) {
        clock.restart();
        player.play(pcm);
        const double us = clock.nsecsElapsed() / 1e3;
        if (i == 1 || i == 10 || i == repeats)
            std::printf("play() call %2d:            %8.1f us\n", i, us);
    }
    player.shutdown();
    return 0;
}
