/*
 * Writes the positions of windows and their named controls to the log for drivers outside the
 * program. The application-wide filter notices a top-level show, defers to the event loop, waits
 * for exposure and then lets logWindowMap() walk the child widgets. Positions go through
 * physicalPoint(), which scales them around the origin of the window's screen. The waiting runs on
 * timers tied to the widget, so a window destroyed meanwhile drops its pending step.
 */
#include "gui/common/WindowMap.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

Q_LOGGING_CATEGORY(lcUi, "tavok.ui", QtWarningMsg)

namespace {

QPoint screenOrigin(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->geometry().topLeft() : QPoint();
}

// Only the distance from the screen's origin is scaled: logical 2020 on a screen starting at 1920
// with ratio 1.5 gives 1920 + 150 = 2070.
int scaled(int logical, int origin, qreal ratio)
{
    return origin + int(std::lround((logical - origin) * ratio));
}

class WindowMapLogger : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false on each path, so the watched object still receives its event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || !lcUi().isInfoEnabled())
            return false;
        // After the show's own posted events, so what FormShow placed is in the map.
        QTimer::singleShot(0, widget, [widget] { logWindowMapWhenExposed(widget); });
        return false;
    }
};

// See whenExposed.
void runWhenExposed(const QPointer<QWidget> &w, const std::function<void()> &then, int tries)
{
    if (!w || !w->isVisible())
        return;
    // Exposure belongs to the native window, so a child widget is judged by its top-level window;
    // without a handle `then` runs at once.
    const QWindow *handle = w->window()->windowHandle();
    // At most 200 retries of 10 ms; with the widget as context, a timer does not fire after the
    // widget is destroyed.
    if (handle && !handle->isExposed() && tries < 200) {
        QTimer::singleShot(10, w, [w, then, tries] { runWhenExposed(w, then, tries + 1); });
        return;
    }
    then();
}

} // namespace

void whenExposed(QWidget *window, const std::function<void()> &then)
{
    runWhenExposed(QPointer<QWidget>(window), then, 0);
}

void logWindowMapWhenExposed(QWidget *window)
{
    if (lcUi().isInfoEnabled())
        whenExposed(window, [window] { logWindowMap(window); });
}

QPoint physicalPoint(const QWidget *window, QPoint logicalGlobal)
{
    const qreal ratio = window->devicePixelRatioF();
    const QPoint origin = screenOrigin(window);
    return {scaled(logicalGlobal.x(), origin.x(), ratio), scaled(logicalGlobal.y(), origin.y(), ratio)};
}

// Maps both corners and subtracts, instead of scaling the size, so rectangles that touch logically
// also touch in physical pixels. At origin 0 and ratio 1.5, x 1 with width 1 maps its edges to 2
// and 3, which gives width 1.
QRect physicalRect(const QWidget *window, QRect logicalGlobal)
{
    const QPoint topLeft = physicalPoint(window, logicalGlobal.topLeft());
    const QPoint end = physicalPoint(window, logicalGlobal.topLeft() + QPoint(logicalGlobal.width(), logicalGlobal.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

bool isMappedControl(const QWidget *widget)
{
    const QString name = widget->objectName();
    // Qt names some of its internal children with this prefix, such as the edit inside a spin box.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QComboBox *>(widget);
}

void logWindowMap(const QWidget *window)
{
    if (!lcUi().isInfoEnabled() || !window)
        return;
    const QString windowName = window->objectName();
    const QRect frame = physicalRect(window, QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    qCInfo(lcUi).noquote() << "window" << windowName << frame.left() << frame.top() << frame.width() << frame.height();
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        // findChildren() also descends into dialogs parented to this window; they are windows of
        // their own and are skipped.
        if (!isMappedControl(child) || child->window() != window->window())
            continue;
        const QPoint centre = child->mapToGlobal(QPoint(child->width() / 2, child->height() / 2));
        const QPoint at = physicalPoint(window, centre);
        qCInfo(lcUi).noquote() << "control" << windowName << child->objectName() << at.x() << at.y()
                               << (child->isVisible() ? 1 : 0);
    }
}

void installWindowMapLogger(QObject *application)
{
    application->installEventFilter(new WindowMapLogger(application));
    // Where the keyboard is, for drivers that work with keys alone.
    if (auto *app = qobject_cast<QApplication *>(application)) {
        // `now` is null when no widget of the program has the focus any more.
        QObject::connect(app, &QApplication::focusChanged, app, [](QWidget *, QWidget *now) {
            if (now && lcUi().isInfoEnabled())
                qCInfo(lcUi).noquote() << "focus" << now->window()->objectName() << now->objectName();
        });
    }
}
