#pragma once

// What the progress chart shows: for each run of the user's file that matches the chosen
// exercise group and version (and, when asked, today's date), one bar of the mean reaction time
// of its correct answers with the deviation stacked on top, labelled with the run's number.

#include "core/statistics/RunResult.h"

#include <QList>
#include <QString>

class QIODevice;

struct ChartBar {
    int runNumber = 0;  // the run's position in the file, from 1
    int meanMs = 0;     // meanCorrectMs of the whole run
    int deviationMs = 0; // sdCorrectMs of the whole run

    bool operator==(const ChartBar &) const = default;
};

// The prtkey text that selects runs: "" for all types (typeIndex 0), else "T-1" or "T-2" for
// typeIndex 1 or 2, followed by the version digit when versionIndex is 1..4.
QString typeFilter(int typeIndex, int versionIndex);

struct ChartSelection {
    int typeIndex = 0;    // 0 all, 1 group 1, 2 group 2
    int versionIndex = 0; // 0 all, 1..4
    bool todayOnly = false;
    QString today;        // "dd.mm.yyyy"
};

struct ProgressChart {
    QList<ChartBar> bars;
    // The last run read (run min(runLimit, blocks) of the file), evaluated; only when
    // readRuns > 0.
    RunResult lastRun;
    int readRuns = 0;
};

// Whether a loaded run gets a bar.
bool chartMatches(const RunResult &run, const ChartSelection &selection);

// Reads the runs 1..runLimit of a user file in one pass. When reading the device fails part
// way, nothing: no bars and no runs read.
ProgressChart readProgressChart(QIODevice &device, int runLimit, const ChartSelection &selection);

// The chart's printed footer: "<file name> (<svdate> - <svtime>)" of the given run.
QString chartFooter(const QString &userFileName, const RunResult &run);
