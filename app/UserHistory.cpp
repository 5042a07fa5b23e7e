#include "app/UserHistory.h"

#include "core/files/SafeFile.h"
#include "core/files/UserStatisticsFile.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"

#include <QDate>
#include <QFile>
#include <QCursor>
#include <QGuiApplication>

QString currentUserFilePath()
{
    const SessionState &session = programState().session;
    return session.UserFolder + session.UserFileName;
}

RunFileStatus readUserRunList(bool todayFilter, SummaryLineSink *list)
{
    return ReadRunBlocks(0, todayFilter, currentUserFilePath(), list);
}

RunFileStatus loadUserRun(int n)
{
    return ReadRunBlocks(n, false, currentUserFilePath(), nullptr);
}

QList<ChartBar> readUserProgressChart(int typeIndex, int versionIndex)
{
    SessionState &session = programState().session;
    // Never through a link, never blocking on a FIFO.
    const SafeFile opened = SafeFile::openExisting(currentUserFilePath(), SafeFile::Access::Read);
    QFile file;
    if (!opened.isOpen() || !file.open(opened.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ChartSelection selection{typeIndex, versionIndex, session.todayOnly,
                                   QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))};
    ProgressChart chart = readProgressChart(file, session.runCount, selection);
    QGuiApplication::restoreOverrideCursor();
    if (chart.readRuns > 0) {
        session.lastRun = std::move(chart.lastRun);
        session.runCount = chart.readRuns;
    }
    return chart.bars;
}
