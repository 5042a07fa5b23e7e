#pragma once

#include <array>
#include <cstdint>

// Figures of one group of trials of a run, all in whole milliseconds.
struct StatisticsColumn {
    std::int32_t correct = 0;
    std::int32_t incorrect = 0;
    std::int32_t interference = 0;
    std::int32_t eliminated = 0;
    std::int32_t correctRtSumMs = 0;
    std::int32_t incorrectRtSumMs = 0;
    std::int32_t meanCorrectMs = 0;
    std::int32_t meanIncorrectMs = 0;
    std::int32_t sdCorrectMs = 0;
    std::int32_t sdIncorrectMs = 0;

    bool operator==(const StatisticsColumn &) const = default;
};

// Column 0 covers the whole run, column k (1..4) the trials whose right answer is k.
struct RunStatistics {
    std::array<StatisticsColumn, 5> columns{};

    bool operator==(const RunStatistics &) const = default;
};
