#pragma once

// The current user's statistics file as the overall statistics and the progress chart read it:
// the one place where they meet the file's reader and the program-wide run state.

#include "core/files/ProgressChart.h"

class SummaryLineSink;
enum class RunFileStatus;

// UserFolder + UserFileName.
QString currentUserFilePath();

// List mode: the list is cleared and gets one line per run (only today's with todayFilter);
// runCount and lastRun follow the reader. A file that is missing or cannot be read leaves the
// list empty, runCount 0 and lastRun as it was.
RunFileStatus readUserRunList(bool todayFilter, SummaryLineSink *list);

// Block mode: run n of the file is evaluated into lastRun; runCount becomes n (or the number of
// runs when the file holds fewer). A file that is missing or cannot be read leaves lastRun as
// it was.
RunFileStatus loadUserRun(int n);

// The bars of the progress chart for runs 1..runCount of the file, in one pass. Leaves in
// lastRun the last run read and in runCount its number, as loading the runs one by one would;
// a missing file changes nothing and gives no bars.
QList<ChartBar> readUserProgressChart(int typeIndex, int versionIndex);
