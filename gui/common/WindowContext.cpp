#include "gui/common/WindowContext.h"

#include "core/pictures/ScreenClass.h"
#include "core/session/ProgramEnvironment.h"

namespace {
WindowContext &current()
{
    static WindowContext context;
    return context;
}
} // namespace

WindowContext windowContextOf(const ProgramEnvironment &env)
{
    WindowContext context;
    context.workingArea = QRect(QPoint(env.WorkingLeft, env.WorkingTop), shownWorkingArea(env.ScreenWidth, env.ScreenHeight));
    context.windowed = env.Windowed;
    return context;
}

void setWindowContext(const WindowContext &context)
{
    current() = context;
}

const WindowContext &windowContext()
{
    return current();
}
