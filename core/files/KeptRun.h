#pragma once

#include "core/files/RunOwner.h"
#include "core/statistics/RunResult.h"

#include <QString>

// A finished run that is not in its owner's file yet, with the name of the recovery file that
// keeps it on disk meanwhile (empty when none could be written).
struct KeptRun {
    RunResult run;
    RunOwner owner;
    QString recoveryFile;
};
