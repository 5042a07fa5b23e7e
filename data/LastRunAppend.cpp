/*
 * Appends the session's last run to the user's file; only result 0 clears runUnsaved.
 */
#include "data/LastRunAppend.h"

#include "data/UserStatisticsFile.h"

int appendLastRun(SessionState &session)
{
    const int result = appendRunBlock(session.UserFolder + session.UserFileName, session.lastRun);
    if (result == 0)
        session.runUnsaved = false;
    return result;
}
