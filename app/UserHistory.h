#pragma once

#include "core/files/ProgressChart.h"
#include "core/files/UserStatisticsFile.h"
#include "core/statistics/RunResult.h"

#include <QString>

// One user's statistics file while the overall statistics are open. The list, a run by its
// number and the progress chart are read from it and returned; the program state is neither
// read nor written. It keeps what one read hands to the next: the run read last (whose key
// names stray lines before the first block and whose date heads the printed list), the
// all/today choice, and how far the file went when the list was read on opening.
class UserHistory {
public:
    UserHistory() = default;
    // runBefore: the run the program held when the statistics were opened.
    UserHistory(const QString &path, const QString &userFileName, const RunResult &runBefore);

    const QString &path() const { return m_path; }
    const QString &userFileName() const { return m_userFileName; }
    // The run read last, evaluated (runBefore until a read finds one).
    const RunResult &lastRead() const { return m_lastRead; }

    // List mode: the list is cleared and gets one line per run (only today's with todayFilter).
    // runCount becomes the number of runs read; a file that is missing or cannot be read leaves
    // the list empty, runCount 0 and lastRead as it was.
    RunFileStatus readList(bool todayFilter, SummaryLineSink *list);
    // Block mode: run n of the file (the last one when it holds fewer), evaluated, in lastRun
    // of what is returned; runCount becomes its number.
    RunBlocksRead readRun(int n);
    // The bars of the progress chart for runs 1..runCount of the file, in one pass, with the
    // all/today choice. Leaves in lastRead the last run read and in runCount its number, as
    // reading the runs one by one would; a missing file gives no bars and changes nothing.
    QList<ChartBar> readChart(int typeIndex, int versionIndex);

    bool todayOnly = false;
    // The number of runs the reader went through last.
    int runCount = 0;
    // runCount right after the list was read on opening; 0 when it was empty.
    int runCountAtOpen = 0;

private:
    void keep(RunBlocksRead &read);

    QString m_path;
    QString m_userFileName;
    RunResult m_lastRead;
};
