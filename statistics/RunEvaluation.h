#pragma once

#include "exercise/RunResult.h"

// Trials with a reaction time at or below this are eliminated.
constexpr int eliminationThresholdMs = 80;

// Recomputes run.statistics from run.trialCount and run.trials; changes nothing else.
void evaluateRun(RunResult &run);
