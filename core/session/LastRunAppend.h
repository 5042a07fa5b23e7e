#pragma once

#include "core/files/SafeFile.h"
#include "core/session/SessionState.h"

// Appends the session's lastRun to the current user's file (UserFolder + UserFileName) and
// clears runUnsaved when the file took it. 0: appended; -1: writing failed; -2: the file is
// missing (or no regular file); see appendRunBlock. why (when given) names the entry that was
// refused or failed.
int appendLastRun(SessionState &session, FileError *why = nullptr);
