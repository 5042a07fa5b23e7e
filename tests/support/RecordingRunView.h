#pragma once

#include "core/exercise/RunClock.h"
#include "core/exercise/RunController.h"
#include "core/exercise/RunView.h"
#include "core/statistics/WordTables.h"

#include <QStringList>

// A clock that moves only when the test says so.
class ManualClock final : public RunClock {
public:
    qint64 nowNs() override { return ns; }
    QDateTime currentDateTime() override { return dateTime; }
    void advanceMs(double ms) { ns += qint64(ms * 1000000.0); }

    qint64 ns = 1'000'000'000;
    QDateTime dateTime{QDate(2003, 11, 5), QTime(14, 7, 59)};
};

// Keeps what a run screen would show, and the timer it would run.
class RecordingRunView final : public RunView {
public:
    RunController *controller = nullptr;
    bool paintAtOnce = true;

    bool answersVisible = false;
    AnswerArrangement answers{};
    bool middleVisible = false;
    int middlePicture = -1;
    int displacedPosition = 0; // 0 = none shown
    int displacedPicture = -1;
    QString timeText;
    QStringList countTexts;
    bool barsVisible = false;
    int sounds = 0;
    int timerMs = -1; // -1 = stopped
    QList<int> timerStarts;
    QStringList messages;
    int closedWith = 0;
    int stimuliShown = 0;
    // What the caller of the screen keeps: the controller's result when it closes with 1.
    RunResult lastRun;
    bool runUnsaved = false;

    void showAnswers(const AnswerArrangement &arranged) override
    {
        answers = arranged;
        answersVisible = true;
    }
    void hideAnswers() override { answersVisible = false; }
    void showStimulus(int picture) override
    {
        middlePicture = picture;
        middleVisible = true;
        ++stimuliShown;
        if (paintAtOnce && controller)
            controller->stimulusPainted();
    }
    void hideMiddle() override { middleVisible = false; }
    void hideStimulus() override
    {
        middleVisible = false;
        displacedPosition = 0;
    }
    void showDisplaced(int position, int picture) override
    {
        displacedPosition = position;
        displacedPicture = picture;
    }
    void setTimeText(const QString &text) override { timeText = text; }
    void setCountText(const QString &text) override { countTexts.append(text); }
    void setBarsVisible(bool visible) override { barsVisible = visible; }
    void playErrorSound() override { ++sounds; }
    void startPhaseTimer(int ms) override
    {
        timerMs = ms;
        timerStarts.append(ms);
    }
    void stopPhaseTimer() override { timerMs = -1; }
    void showEscapeMessage(const QString &text, const QString &caption) override
    {
        messages.append(caption + QLatin1Char('|') + text);
    }
    void closeScreen(int result) override
    {
        closedWith = result;
        if (result == 1 && controller) {
            lastRun = controller->result();
            runUnsaved = true;
        }
    }
};

// Drives a controller the way the window's timer would: the clock moves to the running
// timer's end and the tick is delivered. The run is named with the word tables of the
// translators installed when the driver is made.
class RunDriver {
public:
    RunDriver(const RunSettings &settings)
        : controller(settings, makeWordTables(), view, clock)
    {
        view.controller = &controller;
    }

    // Lets the running timer expire. False when no timer runs.
    bool expire()
    {
        if (view.timerMs < 0)
            return false;
        clock.advanceMs(view.timerMs);
        view.timerMs = -1;
        controller.timerTick();
        return true;
    }
    // Expires timers until a picture is open for an answer (or the run ends).
    bool untilStimulus()
    {
        while (!controller.answerOpen()) {
            if (!expire())
                return false;
        }
        return true;
    }
    // Presses and releases a key after the given time on the open picture.
    void answer(int key, double afterMs)
    {
        clock.advanceMs(afterMs);
        controller.keyDown(key);
        controller.releaseInput();
    }

    RecordingRunView view;
    ManualClock clock;
    RunController controller;
};

inline int keyForPosition(int position)
{
    switch (position) {
    case 1: return KeyUp;
    case 2: return KeyLeft;
    case 3: return KeyRight;
    default: return KeyDown;
    }
}
