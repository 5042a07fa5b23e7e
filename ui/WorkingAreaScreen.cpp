/*
 * Fits a window to the working area from the program state, by plain geometry when windowed,
 * otherwise through the platform's full-screen preparation.
 */
#include "ui/WorkingAreaScreen.h"

#include "platform/WindowSystem.h"
#include "shell/ProgramState.h"

#include <QRect>
#include <QWidget>

void coverWorkingArea(QWidget *window)
{
    const ProgramEnvironment &env = programState().env;
    const QRect workingArea(env.WorkingLeft, env.WorkingTop, env.ScreenWidth, env.ScreenHeight);
    if (env.Windowed)
        window->setGeometry(workingArea);
    else
        platform::prepareFullScreen(window, workingArea);
}
