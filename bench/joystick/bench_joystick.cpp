// Joystick delivery: how long a stick move takes from the device to the user-interface
// thread, and what reading the joystick costs while nothing moves.
//
// An SDL virtual joystick is moved at known monotonic times; for each move the figures are
// the reader's stamp minus the move (what a reaction time measured from the stamp can be
// late by) and the arrival of the signal on the user-interface thread minus the move.
// Then the process's CPU time is read over seconds of a still stick.
#include "core/devices/JoystickDevice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

qint64 nowNs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void print(const char *what, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
    std::printf("  %-44s n=%zu  min %7.3f  p50 %7.3f  p99 %7.3f  max %7.3f ms\n", what, v.size(), v.front(), at(0.5),
                at(0.99), v.back());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return 1;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    SDL_Joystick *stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    JoystickDevice device;
    if (!stick || !device.capture()) {
        std::fprintf(stderr, "no virtual joystick: %s\n", SDL_GetError());
        return 1;
    }

    std::vector<double> stampLate, arrivalLate;
    qint64 movedAt = 0;
    int done = 0;
    QObject::connect(&device, &JoystickDevice::moved, &app, [&](int, int, qint64 stampNs) {
        const qint64 arrived = nowNs();
        stampLate.push_back((stampNs - movedAt) / 1e6);
        arrivalLate.push_back((arrived - movedAt) / 1e6);
        ++done;
    });

    // One move every 7 ms, alternating between full left and full right, so every move counts.
    QTimer mover;
    mover.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mover, &QTimer::timeout, &app, [&] {
        if (done >= moves) {
            mover.stop();
            app.quit();
            return;
        }
        movedAt = nowNs();
        SDL_JoystickSetVirtualAxis(stick, 0, (done % 2) ? 32767 : -32768);
    });
    mover.start(7);
    app.exec();

    std::printf("Joystick delivery, %d stick moves of an SDL virtual joystick:\n", moves);
    print("reader's stamp - move", stampLate);
    print("signal on the UI thread - move", arrivalLate);

    const double cpuBefore = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = processCpuMs() - cpuBefore;
    std::printf("  CPU while the stick stands still: %.1f ms in %.0f ms (%.1f %%)\n", cpu, double(wall.elapsed()),
                100.0 * cpu / double(wall.elapsed()));

    device.release();
    SDL_JoystickClose(stick);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return 0;
}
