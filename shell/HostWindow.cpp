#include "shell/HostWindow.h"

#include "shell/AppControl.h"
#include "shell/ProgramState.h"

#include <QWidget>
#include <QWindow>

void applyHostWindow(QWidget *window)
{
    if (!window || programState().env.HostWindow < 0 || !x11::available())
        return;
    QWidget *top = window->window();
    top->winId();
    QWindow *handle = top->windowHandle();
    if (!handle)
        return;

    // Only the window system learns about the owner. Inside the program the windows keep their
    // own relations: a window owned by a foreign one in Qt's eyes would neither end the program
    // when it closes nor get the keyboard back from a closed dialog.
    // Qt writes the owner property itself when it maps a window (a dialog's parent, or none),
    // so it is written again once each show has gone through.
    const quint32 owner = quint32(programState().env.HostWindow);
    QObject::connect(
        handle, &QWindow::visibleChanged, handle,
        [handle, owner](bool visible) {
            if (visible)
                x11::setTransientFor(quint32(handle->winId()), owner);
        },
        Qt::QueuedConnection);
    if (handle->isVisible())
        x11::setTransientFor(quint32(handle->winId()), owner);
}
