#pragma once

#include "core/statistics/RunResult.h"

// Trials with a reaction time at or below this are eliminated.
constexpr int eliminationThresholdMs = 80;

// Recomputes run.statistics from run.trialCount and run.trials; changes nothing else.
void evaluateRun(RunResult &run);

// How the evaluation counts one trial, by the first rule that fits: eliminated (80 ms or less),
// timeout (no answer in time), correct, interference (the wrong answer is the ignored
// attribute's value), incorrect. Timeouts and interference errors count as incorrect too.
// A trial whose correct value is not 1..4 (only a damaged file holds one) is invalid and
// counted nowhere.
enum class TrialClass { Correct, Incorrect, Timeout, Interference, Eliminated, Invalid };
TrialClass classifyTrial(const TrialRecord &trial);
