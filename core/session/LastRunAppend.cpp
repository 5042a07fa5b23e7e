/*
 * Hands the last run to appendRunBlock; any non-zero result leaves runUnsaved as it was.
 */
#include "core/session/LastRunAppend.h"

#include "core/files/UserStatisticsFile.h"

int appendLastRun(SessionState &session, FileError *why)
{
    const int result = appendRunBlock(session.UserFolder + session.UserFileName, session.lastRun, why);
    if (result == 0)
        session.runUnsaved = false;
    return result;
}
