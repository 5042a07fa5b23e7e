#pragma once

// The main screen's actions with the real windows and no main screen, as a test starts them.

#include "app/ProgramState.h"
#include "core/exercise/JoystickRouting.h"
#include "gui/main/MainScreenWindows.h"

// One exercise of group (1 or 2) from the main screen; the result of the run screen: 1 a run
// was produced, 2 it was dropped, 0 none was shown.
inline int runExerciseFromMainScreen(int group)
{
    MainScreenActions actions(nullptr);
    actions.flows.exercise(group);
    return actions.windows.runScreenResult();
}

// The main screen's Einstellungenbutton: the options dialog's result.
inline int runOptionsFromMainScreen()
{
    return MainScreenActions(nullptr).flows.options();
}

// Whether the start hint names the joystick button, as the main screen's flows work it out.
inline bool joystickChosen()
{
    const ProgramState &state = programState();
    return joystickUsable(state.env.JoystickPresent, state.options.useJoystick);
}
