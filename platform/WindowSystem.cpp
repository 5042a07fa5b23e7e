#include "platform/WindowSystem.h"

#include "platform/NativeWayland.h"
#include "platform/NativeWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Set on a window that asked for full screen in prepareFullScreen.
constexpr char FullScreenProperty[] = "tavokFullScreen";
// The helper objects below, as children of the window they serve.
const QString FrameCallbackWaiterName = QStringLiteral("tavokFrameCallbackWaiter");
const QString KeyboardTakerName = QStringLiteral("tavokKeyboardTaker");

qint64 &hostWindowId()
{
    static qint64 id = -1;
    return id;
}

// The native window of a widget's top-level window, created if need be. Through createWinId(), not
// winId(): winId() marks a window native, and Qt then makes every child of the window's parent
// widget (the main screen's panel under a dialog) a native window of its own too.
QWindow *nativeWindow(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *top = widget->window();
    if (!top->testAttribute(Qt::WA_WState_Created))
        top->createWinId();
    return top->windowHandle();
}

// Waits on a Wayland window for the update the compositor's frame callback brings: Qt's
// Wayland client delivers a window's update request only once the frame callback of its last
// committed frame has come.
class FrameCallbackWaiter : public QObject {
public:
    explicit FrameCallbackWaiter(QWindow *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(FrameCallbackWaiterName);
        m_timeout.setSingleShot(true);
        m_timeout.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timeout, &QTimer::timeout, this, [this] { finish(platform::OnScreen::NoFrameCallback); });
        window->installEventFilter(this);
    }

    void wait(std::function<void(platform::OnScreen)> done)
    {
        m_done = std::move(done);
        m_window->requestUpdate();
        m_timeout.start(platform::FrameCallbackWaitMs);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The update itself goes on to the window (a widget's window repaints what is dirty).
        if (watched == m_window && event->type() == QEvent::UpdateRequest && m_done)
            finish(platform::OnScreen::FrameCallback);
        return false;
    }

private:
    void finish(platform::OnScreen how)
    {
        m_timeout.stop();
        if (auto done = std::exchange(m_done, {}))
            done(how);
    }

    QWindow *m_window;
    QTimer m_timeout;
    std::function<void(platform::OnScreen)> m_done;
};

// Asks the compositor to activate a window that was just shown. The compositor activates only
// a window it shows: it waits until the window is exposed (its first frame is on the screen),
// then asks; and asks again while a window closing beneath (a full-screen run screen) takes
// the keyboard back to the window under it. Goes when done, or with its window.
class KeyboardTaker : public QObject {
public:
    explicit KeyboardTaker(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(KeyboardTakerName);
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, &KeyboardTaker::step);
        m_timer.start(0);
    }

private:
    static constexpr int StepMs = 10, AskAgainMs = 150, GiveUpMs = 1500;

    void step()
    {
        QWindow *handle = m_window->windowHandle();
        if (!m_window->isVisible() || !handle || m_elapsedMs > GiveUpMs) {
            deleteLater();
            return;
        }
        int nextMs = StepMs;
        // Only while it is the window in front: never over a dialog opened above it.
        const QWindow *modal = QGuiApplication::modalWindow();
        if ((!modal || modal == handle) && QGuiApplication::focusWindow() != handle && handle->isExposed()) {
            platform::wayland::activate(handle);
            nextMs = AskAgainMs;
        }
        m_elapsedMs += nextMs;
        m_timer.start(nextMs);
    }

    QWidget *m_window;
    QTimer m_timer;
    int m_elapsedMs = 0;
};

} // namespace

namespace platform {

QString windowSystem()
{
    return QGuiApplication::platformName();
}

bool isWayland()
{
    return windowSystem().startsWith(QLatin1String("wayland"));
}

bool hostOwnerAvailable()
{
    return native::available();
}

QString extrasDescription()
{
    if (native::available())
        return QStringLiteral("X11: host owner, no taskbar button, picture on the screen after a round trip");
    if (isWayland())
        return QStringLiteral("Wayland: no host owner and no taskbar state (none for a client), dialogs transient "
                              "children of the window below, picture on the screen at the frame callback, key "
                              "times from the compositor when on the monotonic clock");
    return QStringLiteral("%1: no host owner, no taskbar state, picture on the screen once painted").arg(windowSystem());
}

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
    if (screen && area == screen->geometry()) {
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
        window->setProperty(FullScreenProperty, true);
    }
}

void showFullScreenWhereTheUserIs(QWidget *window)
{
    if (!window)
        return;
    window->show();
    if (isWayland() && window->property(FullScreenProperty).toBool())
        wayland::fullScreenOnAnyOutput(nativeWindow(window));
}

void restoreFullScreen(QWidget *window)
{
    if (!window || !isWayland())
        return;
    QWidget *top = window->window();
    if (top->property(FullScreenProperty).toBool() && top->isVisible() && !(top->windowState() & Qt::WindowFullScreen))
        top->setWindowState(top->windowState() | Qt::WindowFullScreen);
}

void waitForDisplay()
{
    native::roundTrip();
}

const char *onScreenName(OnScreen how)
{
    switch (how) {
    case OnScreen::RoundTrip: return "x11-round-trip";
    case OnScreen::FrameCallback: return "frame-callback";
    case OnScreen::NoFrameCallback: return "no-frame-callback";
    case OnScreen::Painted: return "painted";
    }
    return "painted";
}

void whenPaintedOnScreen(QWidget *widget, std::function<void(OnScreen how)> done)
{
    if (!widget)
        return;
    if (native::available()) {
        native::roundTrip();
        done(OnScreen::RoundTrip);
        return;
    }
    QWindow *handle = isWayland() ? widget->window()->windowHandle() : nullptr;
    // The committed frame goes to the compositor now, not at the next turn of the event loop.
    wayland::flush();
    if (!handle) {
        done(OnScreen::Painted);
        return;
    }
    // Found by name: the helpers have no meta-object of their own to cast to.
    auto *waiter = static_cast<FrameCallbackWaiter *>(
        handle->findChild<QObject *>(FrameCallbackWaiterName, Qt::FindDirectChildrenOnly));
    if (!waiter)
        waiter = new FrameCallbackWaiter(handle);
    QPointer<QWidget> guard(widget);
    waiter->wait([guard, done = std::move(done)](OnScreen how) {
        if (guard)
            done(how);
    });
}

bool keyEventsCarryPressTime()
{
    return isWayland();
}

void takeKeyboardWhenShown(QWidget *dialog)
{
    if (!dialog || !isWayland())
        return;
    // One at a time per window; a new show starts again.
    delete dialog->findChild<QObject *>(KeyboardTakerName, Qt::FindDirectChildrenOnly);
    new KeyboardTaker(dialog);
}

void activateWindow(QWidget *widget)
{
    if (!widget)
        return;
    QWidget *top = widget->window();
    if (isWayland()) {
        if (top->windowHandle() && QGuiApplication::focusWindow() != top->windowHandle())
            wayland::activate(top->windowHandle());
        return;
    }
    top->activateWindow();
}

void stackAboveWindowBelow(QWidget *dialog)
{
    // X11: a window from another program owns every window when one is given (hwnd=).
    if (!dialog || (!isWayland() && !(native::available() && hostWindowId() < 0)))
        return;
    QWindow *handle = nativeWindow(dialog);
    if (!handle)
        return;
    // The window below: the dialog in front, else the window with the keyboard, else (between
    // two windows, when none has it) the visible full-screen window, else any visible one.
    QWindow *below = QGuiApplication::modalWindow();
    if (!below || below == handle)
        below = QGuiApplication::focusWindow();
    if (!below || below == handle) {
        below = nullptr;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (w == handle || !w->isVisible())
                continue;
            if (!below || (w->windowStates() & Qt::WindowFullScreen))
                below = w;
        }
    }
    if (!below)
        return;
    // The window below may be a child of a window that is not shown itself.
    while (below->parent())
        below = below->parent();
    if (below != handle)
        handle->setTransientParent(below);
}

} // namespace platform
