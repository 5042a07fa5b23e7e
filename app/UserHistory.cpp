/*
 * Reads one user's statistics file for the list, a single run and the chart, carrying the last run
 * and the run count from one read to the next. The chart takes runCount as its limit, so a read
 * must have set it first.
 */
#include "app/UserHistory.h"

#include "app/ProgramSteps.h"
#include "core/files/SafeFile.h"

#include <QDate>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>

UserHistory::UserHistory(const QString &path, const QString &userFileName, const RunResult &runBefore)
    : m_path(path)
    , m_userFileName(userFileName)
    , m_lastRead(runBefore)
{
}

void UserHistory::keep(RunBlocksRead &read)
{
    m_lastRead = read.lastRun;
    // Also taken after a single run: readRun(3) leaves 3 here, so MainScreenFlows restores
    // runCountAtOpen before showing the chart.
    runCount = read.runCount;
}

RunFileStatus UserHistory::readList(bool todayFilter, SummaryLineSink *list)
{
    RunBlocksRead read = ReadRunBlocks(0, todayFilter, m_path, list, {}, m_lastRead);
    keep(read);
    return read.status;
}

RunBlocksRead UserHistory::readRun(int n)
{
    // n must not be 0, which would select list mode.
    RunBlocksRead read = ReadRunBlocks(n, false, m_path, nullptr, {}, m_lastRead);
    keep(read);
    return read;
}

QList<ChartBar> UserHistory::readChart(int typeIndex, int versionIndex)
{
    // Never through a link, never blocking on a FIFO.
    const SafeFile opened = SafeFile::openExisting(m_path, SafeFile::Access::Read);
    // DontCloseHandle leaves the descriptor to opened, which is declared first and so outlives
    // file.
    QFile file;
    if (!opened.isOpen() || !file.open(opened.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ChartSelection selection{typeIndex, versionIndex, todayOnly,
                                   QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))};
    ProgressChart chart = readProgressChart(file, runCount, selection);
    QGuiApplication::restoreOverrideCursor();
    // When no run was read, the previous run and count stay.
    if (chart.readRuns > 0) {
        m_lastRead = std::move(chart.lastRun);
        runCount = chart.readRuns;
    }
    return chart.bars;
}
