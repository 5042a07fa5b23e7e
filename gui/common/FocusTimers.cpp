/*
 * Holds the registered timers weakly, so a destroyed one reads as null.
 */
#include "gui/common/FocusTimers.h"

#include <QList>
#include <QPointer>
#include <QTimer>

namespace {

QList<QPointer<QTimer>> &timers()
{
    static QList<QPointer<QTimer>> list;
    return list;
}

} // namespace

void registerFocusTimer(QTimer *timer)
{
    // Drops entries of destroyed timers, or the list would keep growing.
    timers().removeAll(nullptr);
    if (!timers().contains(timer))
        timers().append(timer);
}

void focustimeraus()
{
    for (const QPointer<QTimer> &timer : timers()) {
        if (timer)
            timer->stop();
    }
}
