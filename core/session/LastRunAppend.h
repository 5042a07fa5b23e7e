#pragma once

#include "core/session/SessionState.h"

// Appends the session's lastRun to the current user's file (UserFolder + UserFileName) and
// clears runUnsaved when the file took it. 0: appended; -1: writing failed; -2: the file is
// missing.
int appendLastRun(SessionState &session);
