#include "gui/common/WorkingAreaScreen.h"

#include "platform/WindowSystem.h"
#include "app/ProgramState.h"

#include <QScreen>
#include <QWidget>

QRect coverWorkingArea(QWidget *window)
{
    const ProgramEnvironment &env = programState().env;
    const QRect workingArea(env.WorkingLeft, env.WorkingTop, env.ScreenWidth, env.ScreenHeight);
    const QScreen *screen = window->screen();
    const QRect screenArea = screen ? screen->geometry() : workingArea;
    const bool centred = env.WorkingLeft != 0 || env.WorkingTop != 0;
    if (env.Windowed || (!centred && workingArea != screenArea)) {
        window->setGeometry(workingArea);
        return QRect(QPoint(0, 0), workingArea.size());
    }
    platform::prepareFullScreen(window, screenArea);
    return workingArea.translated(-screenArea.topLeft());
}
