#pragma once

#include "core/session/ProgramEnvironment.h"
#include "core/session/SessionState.h"
#include "core/files/OptionsRecord.h"

// Everything that lives for the whole time the program runs, by lifetime. Only the
// application layer (app/) and window classes use it; plain logic takes the values it needs.
struct ProgramState {
    ProgramEnvironment env; // fixed at start-up
    OptionsRecord options;  // read from and written to optionen.cfg
    SessionState session;   // the current user and runs

    bool english() const { return env.english(); }
};

// The one program-wide instance.
ProgramState &programState();

class UnsavedRunStore;
// The recovery files of the runs not saved yet, in env.RecoveryFolder (set at start-up; until
// then nothing is written).
UnsavedRunStore &unsavedRunStore();
