/*
 * Turns a user's run file into chart bars, reading block after block into one reused RunResult.
 * Each block takes the next run number whether or not the selection accepts it, so the numbers on
 * the bars can have gaps. Only matching runs and the last one read are evaluated.
 */
#include "core/files/ProgressChart.h"

#include "core/files/UserStatisticsFile.h"
#include "core/statistics/RunEvaluation.h"

QString typeFilter(int typeIndex, int versionIndex)
{
    if (typeIndex != 1 && typeIndex != 2)
        return {};
    // Type 2 with version 3 gives "T-23"; version 0 leaves "T-2", which is also found inside
    // "T-23".
    QString filter = QStringLiteral("T-") + QString::number(typeIndex);
    if (versionIndex >= 1 && versionIndex <= 4)
        filter += QString::number(versionIndex);
    return filter;
}

bool chartMatches(const RunResult &run, const ChartSelection &selection)
{
    const QString filter = typeFilter(selection.typeIndex, selection.versionIndex);
    if (!filter.isEmpty() && !run.prtkey.contains(filter))
        return false;
    return !selection.todayOnly || run.svdate == selection.today;
}

ProgressChart readProgressChart(QIODevice &device, int runLimit, const ChartSelection &selection)
{
    ProgressChart chart;
    RunBlockReader reader(device);
    RunResult run;
    bool evaluated = false;
    while (chart.readRuns < runLimit) {
        const RunBlockReader::Item item = reader.next(run);
        if (item == RunBlockReader::Item::End)
            break;
        if (item != RunBlockReader::Item::Block)
            continue;
        ++chart.readRuns;
        evaluated = false;
        if (!chartMatches(run, selection))
            continue;
        evaluateRun(run);
        evaluated = true;
        const StatisticsColumn &all = run.statistics.columns[0];
        chart.bars.append({chart.readRuns, all.meanCorrectMs, all.sdCorrectMs});
    }
    if (reader.readError())
        return {}; // a file read part way shows no bars rather than some of them
    if (chart.readRuns > 0) {
        // A last run that got no bar was not evaluated in the loop.
        if (!evaluated)
            evaluateRun(run);
        chart.lastRun = std::move(run);
    }
    return chart;
}

QString chartFooter(const QString &userFileName, const RunResult &run)
{
    return userFileName + QStringLiteral(" (") + run.svdate + QStringLiteral(" - ") + run.svtime + u')';
}
