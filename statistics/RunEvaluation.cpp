// Placeholder until the evaluation exists.
#include "statistics/RunEvaluation.h"

void evaluateRun(RunResult &run)
{
    run.statistics = {};
}
