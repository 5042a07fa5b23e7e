#include "shell/HostWindow.h"

#include "shell/AppControl.h"
#include "shell/ProgramState.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

QWindow *hostWindow()
{
    static QPointer<QWindow> host;
    static bool looked = false;
    if (!looked) {
        looked = true;
        const auto id = programState().HostWindow;
        if (id >= 0)
            host = QWindow::fromWinId(WId(id));
    }
    return host;
}

void applyHostWindow(QWidget *window)
{
    if (!window || programState().HostWindow < 0)
        return;
    QWidget *top = window->window();
    top->winId();
    QWindow *handle = top->windowHandle();
    QWindow *host = hostWindow();
    if (!handle)
        return;
    if (host)
        handle->setTransientParent(host);
    if (!x11::available())
        return;

    // Qt writes the owner itself only for dialog-like windows and clears it for the others
    // whenever the window is mapped, so write it again once each show has gone through.
    const quint32 owner = quint32(programState().HostWindow);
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
