#include "data/LastRunAppend.h"

#include "data/UserStatisticsFile.h"

int appendLastRun(SessionState &session)
{
    const int result = AppendRunBlock(session.UserFolder + session.UserFileName);
    if (result == 0)
        session.runUnsaved = false;
    return result;
}
