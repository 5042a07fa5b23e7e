/*
 * Takes the run clock's time for X11 key presses as they arrive and hands it out later.
 * nativeEventFilter() records into a ring of eight entries; take() finds an entry by scan code and
 * time stamp and frees it.
 */
#include "gui/exercise/KeyPressStamps.h"

#include "core/exercise/RunClock.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

KeyPressStamps::KeyPressStamps(RunClock &clock)
    : m_clock(clock)
{
    // The application object must exist before this one is built.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

KeyPressStamps::~KeyPressStamps()
{
    // The application may already be gone here, so it is tested first.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

qint64 KeyPressStamps::take(quint32 scanCode, quint64 timestamp)
{
    for (Press &press : m_presses) {
        if (press.stampNs != 0 && press.scanCode == scanCode && press.timestamp == timestamp) {
            const qint64 stamp = press.stampNs;
            press = Press{};
            return stamp;
        }
    }
    return 0;
}

void KeyPressStamps::record(quint32 scanCode, quint64 timestamp, qint64 stampNs)
{
    m_presses[m_next] = Press{scanCode, timestamp, stampNs};
    // After index 7 the position returns to 0: (7 + 1) % 8 = 0.
    m_next = (m_next + 1) % int(m_presses.size());
}

bool KeyPressStamps::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client; masking it off lets those presses count
    // too.
    if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
        const qint64 now = m_clock.nowNs();
        const auto *press = static_cast<const xcb_key_press_event_t *>(message);
        record(press->detail, press->time, now);
    }
    return false;
}
