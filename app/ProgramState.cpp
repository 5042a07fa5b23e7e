/*
 * Creates the program's state and recovery store on first use, one shared instance each.
 */
#include "app/ProgramState.h"

#include "core/files/UnsavedRunStore.h"

ProgramState &programState()
{
    static ProgramState state;
    return state;
}

UnsavedRunStore &unsavedRunStore()
{
    static UnsavedRunStore store;
    return store;
}
