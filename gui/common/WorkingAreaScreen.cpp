#include "gui/common/WorkingAreaScreen.h"

#include "platform/WindowSystem.h"
#include "gui/common/WindowContext.h"

#include <QScreen>
#include <QWidget>

QRect coverWorkingArea(QWidget *window)
{
    const WindowContext &context = windowContext();
    const QRect workingArea = context.workingArea;
    // On the screen the main screen is on (a new window would otherwise start on the primary).
    if (context.screen)
        window->setScreen(context.screen);
    const QScreen *screen = window->screen();
    const QRect screenArea = screen ? screen->geometry() : workingArea;
    const bool centred = workingArea.topLeft() != QPoint(0, 0);
    if (context.windowed || (!centred && workingArea != screenArea)) {
        window->setGeometry(workingArea);
        return QRect(QPoint(0, 0), workingArea.size());
    }
    platform::prepareFullScreen(window, screenArea);
    return workingArea.translated(-screenArea.topLeft());
}
