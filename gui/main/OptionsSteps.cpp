#include "gui/main/OptionsSteps.h"

#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/main/TOptionenDialog.h"

#include <QCheckBox>
#include <QCoreApplication>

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

void saveOptionsAtClose()
{
    const FileError why = SaveOptionen();
    if (!why.failed())
        return;
    auto tr = [](const char *text) { return QCoreApplication::translate("OptionsSteps", text); };
    Meldungsfenster(tr("Die Einstellungen konnten nicht gespeichert werden.") + u'\n' + why.text(), tr("Hinweis"),
                    false, true, 6);
}
