#include "core/session/LastRunAppend.h"

#include "core/files/UserStatisticsFile.h"

int appendLastRun(SessionState &session)
{
    const int result = appendRunBlock(session.UserFolder + session.UserFileName, session.lastRun);
    if (result == 0)
        session.runUnsaved = false;
    return result;
}
