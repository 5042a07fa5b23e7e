/*
 * Keeps the one shared WindowContext and builds such values from the environment.
 * windowContextOf() stores nothing: readers see its result only after setWindowContext().
 */
#include "gui/common/WindowContext.h"

#include "core/pictures/ScreenClass.h"
#include "core/session/ProgramEnvironment.h"

#include <QScreen>

namespace {
WindowContext &current()
{
    static WindowContext context;
    return context;
}
} // namespace

WindowContext windowContextOf(const ProgramEnvironment &env, QScreen *screen)
{
    WindowContext context;
    // With the screen at (1920, 0) and offsets (100, 50) the area starts at (2020, 50).
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    context.workingArea = QRect(origin + QPoint(env.WorkingLeft, env.WorkingTop),
                                shownWorkingArea(env.ScreenWidth, env.ScreenHeight));
    context.windowed = env.Windowed;
    context.screen = screen;
    context.screenWidth = env.ScreenWidth;
    context.programFolder = env.ProgramFolder;
    return context;
}

void setWindowContext(const WindowContext &context)
{
    current() = context;
}

// The reference is to the shared object, so a later setWindowContext() changes what its holder
// sees.
const WindowContext &windowContext()
{
    return current();
}
