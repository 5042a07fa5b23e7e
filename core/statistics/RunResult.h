#pragma once

#include "core/statistics/RunStatistics.h"

#include <QString>
#include <array>
#include <cstdint>

struct TrialRecord {
    std::int32_t correctValue = 0;   // 1..4
    std::int32_t givenValue = 0;     // 0 = no answer in time
    std::int32_t reactionTimeMs = 0; // the time limit when no answer came in time
    std::int32_t otherValue = 0;     // value of the ignored attribute

    bool operator==(const TrialRecord &) const = default;
};

constexpr int MaxTrials = 200;
constexpr int MaxHeaderLength = 20;

// One finished run. Header texts hold at most MaxHeaderLength characters.
struct RunResult {
    QString prname;
    QString svdate;
    QString svtime;
    QString prtkey;
    QString info1;
    QString info2;
    QString info3;
    QString info4;
    QString info5;
    std::int32_t trialCount = 0;
    RunStatistics statistics;
    std::array<TrialRecord, MaxTrials> trials{}; // trials[0] is trial 1

    bool operator==(const RunResult &) const = default;
};
