#include "core/statistics/RunEvaluation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int ColumnCount = 5;

// Sums run in 64 bits so that a damaged file with absurd reaction times cannot overflow them;
// the stored sums saturate at the largest 32-bit value.
std::int32_t saturated(std::int64_t value)
{
    return std::int32_t(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t meanOf(std::int64_t sum, std::int32_t count)
{
    return count > 0 ? std::int32_t(sum / count) : 0;
}

// Square root of the sample variance, the fraction dropped; 0 for fewer than two values.
std::int32_t deviationOf(double squaredDeviations, std::int32_t count)
{
    if (count < 2)
        return 0;
    const double sd = std::sqrt(squaredDeviations / double(count - 1));
    if (!(sd < double(std::numeric_limits<std::int32_t>::max())))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(sd);
}

// (t - mean)^2 formed exactly; |t - mean| < 2^32, so the square fits 64 unsigned bits.
double squaredDistance(std::int32_t t, std::int32_t mean)
{
    const std::int64_t d = std::int64_t(t) - std::int64_t(mean);
    const std::uint64_t magnitude = std::uint64_t(d < 0 ? -d : d);
    return double(magnitude * magnitude);
}

} // namespace

TrialClass classifyTrial(const TrialRecord &trial)
{
    const int c = trial.correctValue;
    const int g = trial.givenValue;
    if (c < 1 || c > 4)
        return TrialClass::Invalid;
    if (trial.reactionTimeMs <= eliminationThresholdMs)
        return TrialClass::Eliminated;
    if (g == 0)
        return TrialClass::Timeout;
    if (g == c)
        return TrialClass::Correct;
    return g == trial.otherValue ? TrialClass::Interference : TrialClass::Incorrect;
}

void evaluateRun(RunResult &run)
{
    RunStatistics &stats = run.statistics;
    stats = {};

    const int count = std::clamp<int>(run.trialCount, 0, MaxTrials);

    std::array<std::int64_t, ColumnCount> correctSum{};
    std::array<std::int64_t, ColumnCount> incorrectSum{};

    // Count and sum, for column 0 and the trial's own column alike.
    for (int i = 0; i < count; ++i) {
        const TrialRecord &trial = run.trials[i];
        const TrialClass kind = classifyTrial(trial);
        if (kind == TrialClass::Invalid)
            continue; // there is no column for it
        for (const int k : {0, int(trial.correctValue)}) {
            StatisticsColumn &col = stats.columns[k];
            switch (kind) {
            case TrialClass::Eliminated:
                ++col.eliminated;
                break;
            case TrialClass::Correct:
                ++col.correct;
                correctSum[k] += trial.reactionTimeMs;
                break;
            case TrialClass::Interference:
                ++col.interference;
                [[fallthrough]];
            case TrialClass::Incorrect:
            case TrialClass::Timeout:
                ++col.incorrect;
                incorrectSum[k] += trial.reactionTimeMs;
                break;
            case TrialClass::Invalid:
                break;
            }
        }
    }

    // Means, truncated to whole milliseconds.
    for (int k = 0; k < ColumnCount; ++k) {
        StatisticsColumn &col = stats.columns[k];
        col.correctRtSumMs = saturated(correctSum[k]);
        col.incorrectRtSumMs = saturated(incorrectSum[k]);
        col.meanCorrectMs = meanOf(correctSum[k], col.correct);
        col.meanIncorrectMs = meanOf(incorrectSum[k], col.incorrect);
    }

    // Squared deviations from the truncated means. Trials without an answer add nothing.
    std::array<double, ColumnCount> sc{};
    std::array<double, ColumnCount> si{};
    for (int i = 0; i < count; ++i) {
        const TrialRecord &trial = run.trials[i];
        const TrialClass kind = classifyTrial(trial);
        const std::int32_t t = trial.reactionTimeMs;
        if (kind == TrialClass::Invalid || kind == TrialClass::Eliminated || trial.givenValue <= 0)
            continue;
        for (const int k : {0, int(trial.correctValue)}) {
            if (kind == TrialClass::Correct)
                sc[k] += squaredDistance(t, stats.columns[k].meanCorrectMs);
            else
                si[k] += squaredDistance(t, stats.columns[k].meanIncorrectMs);
        }
    }

    // Standard deviations with the sample divisor n - 1; timeouts count in n.
    for (int k = 0; k < ColumnCount; ++k) {
        StatisticsColumn &col = stats.columns[k];
        col.sdCorrectMs = deviationOf(sc[k], col.correct);
        col.sdIncorrectMs = deviationOf(si[k], col.incorrect);
    }
}
