#pragma once

#include <QElapsedTimer>

#include <algorithm>

// The fastest of a few passes, in milliseconds.
template<typename F>
double bestOf(int repeats, F &&pass)
{
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        pass();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}
