#pragma once

#include "core/exercise/WholeNumber.h"

#include <QString>

// The corrections the settings dialog makes to what was typed.

constexpr int MinimumTimeLimitMs = 500;
constexpr int MaximumTimeLimitMs = 5000;
constexpr int DefaultTimeLimitMs = 3000;
constexpr int MinimumTrialCount = 4;
constexpr int MaximumTrialCount = 200;
constexpr int DefaultTrialCount = 20;

// What Start does with the count in the edit.
struct StartDecision {
    int count = 0;          // the count to put into the edit and its spin button
    bool close = false;     // a multiple of 4: the dialog closes with OK
    bool corrected = false; // lowered to a multiple of 4: the notice is shown, the dialog stays open
};
StartDecision decideStart(const QString &countText);

// The values the dialog closes with, whatever its result: an empty or blank edit takes the
// default, then the limits apply.
struct ClosingValues {
    int timeLimitMs = DefaultTimeLimitMs;
    int trialCount = DefaultTrialCount;
};
ClosingValues correctOnClosing(const QString &timeText, const QString &countText);
