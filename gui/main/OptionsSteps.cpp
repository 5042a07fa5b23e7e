#include "gui/main/OptionsSteps.h"

#include "app/ProgramState.h"
#include "gui/main/TOptionenDialog.h"

#include <QCheckBox>

int runOptionsDialog(QWidget *mainWindow)
{
    ProgramState &state = programState();
    TOptionenDialog &dialog = optionenDialog(mainWindow);
    dialog.Joycheck->setChecked(state.options.useJoystick == 1);
    // Without a joystick the choice is shown but cannot be changed; that stays so, since
    // no joystick comes while the program runs.
    if (!state.env.JoystickPresent)
        dialog.Joycheck->setEnabled(false);

    const int result = dialog.exec();
    if (result == 1)
        state.options.useJoystick = dialog.Joycheck->isChecked() ? 1 : 0;
    return result;
}
