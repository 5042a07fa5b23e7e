#include "platform/WindowSystem.h"

#include "platform/NativeWindow.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

qint64 &hostWindowId()
{
    static qint64 id = -1;
    return id;
}

// The native window of a widget's top-level window, created if need be.
QWindow *nativeWindow(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *top = widget->window();
    top->winId();
    return top->windowHandle();
}

} // namespace

namespace platform {

void setHostWindow(qint64 nativeId)
{
    hostWindowId() = nativeId;
}

void prepareTopLevel(QWidget *window)
{
    if (!window || !native::available())
        return;
    hideTaskbarButton(window);
    if (hostWindowId() < 0)
        return;
    QWindow *handle = nativeWindow(window);
    if (!handle)
        return;
    // Only the window system learns about the owner. Inside the program the windows keep their
    // own relations: a window owned by a foreign one in Qt's eyes would neither end the program
    // when it closes nor get the keyboard back from a closed dialog.
    // Qt writes the owner itself when it maps a window (a dialog's parent, or none), so it is
    // written again once each show has gone through.
    const quint32 owner = quint32(hostWindowId());
    QObject::connect(
        handle, &QWindow::visibleChanged, handle,
        [handle, owner](bool visible) {
            if (visible)
                native::setOwner(handle, owner);
        },
        Qt::QueuedConnection);
    if (handle->isVisible())
        native::setOwner(handle, owner);
}

void hideTaskbarButton(QWidget *window)
{
    if (native::available())
        native::addSkipTaskbar(nativeWindow(window));
}

void prepareFullScreen(QWidget *window, const QRect &area)
{
    if (!window)
        return;
    // The geometry holds where no window manager sizes full-screen windows.
    window->setGeometry(area);
    const QScreen *screen = window->screen();
    if (screen && area == screen->geometry())
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

void waitForDisplay()
{
    native::roundTrip();
}

} // namespace platform
