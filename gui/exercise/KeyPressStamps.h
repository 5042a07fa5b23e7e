#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

#include <array>

class RunClock;

// The moment each key press was first seen by the program: a native event filter reads
// the clock when the window system's key event is dispatched, before it is turned into a
// QKeyEvent and delivered. The key handler then looks its event's stamp up by the native
// scan code and the window system's time stamp, which both kinds of event carry.
// Installed on the application for as long as it lives.
class KeyPressStamps final : public QAbstractNativeEventFilter {
public:
    explicit KeyPressStamps(RunClock &clock);
    ~KeyPressStamps() override;

    // The stamp of the press with this scan code and time stamp, once; 0 when none was
    // seen (no X11, or an event made up inside the program).
    qint64 take(quint32 scanCode, quint64 timestamp);

    // Records a press; the filter calls it for every key press it sees.
    void record(quint32 scanCode, quint64 timestamp, qint64 stampNs);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Press {
        quint32 scanCode = 0;
        quint64 timestamp = 0;
        qint64 stampNs = 0; // 0: free
    };

    RunClock &m_clock;
    std::array<Press, 8> m_presses{}; // the latest presses, oldest overwritten first
    int m_next = 0;
};
