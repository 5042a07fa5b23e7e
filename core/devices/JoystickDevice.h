#pragma once

#include <QObject>
#include <QPoint>

#include <atomic>
#include <thread>

// The first joystick of the system, read through SDL2 on a thread of its own that does
// nothing else. Button 1 and stick moves arrive as signals on the thread the object lives in
// (the user-interface thread), each with the monotonic time in nanoseconds (the clock of
// QElapsedTimer and the run's stopwatch) at which the reader saw it. Positions are scaled:
// X -400..+400, Y -300..+300, 0 at the centre. The events read together make one move, with
// both axes as they stand after all of them; a move is signalled only when the scaled position
// changed.
class JoystickDevice : public QObject {
    Q_OBJECT
public:
    JoystickDevice();
    ~JoystickDevice() override;

    // Opens the first joystick and starts reading it; false when there is none or it cannot
    // be opened. A second call changes nothing and answers as the first.
    bool capture();
    bool captured() const { return m_joystick != nullptr; }
    // Stops reading and closes the joystick.
    void release();

    // The position read when the joystick was captured.
    QPoint initialPosition() const { return m_initial; }

signals:
    void button1Changed(bool pressed, qint64 stampNs);
    void moved(int x, int y, qint64 stampNs);

private:
    void readLoop();

    void *m_joystick = nullptr; // SDL_Joystick
    int m_instanceId = -1;
    bool m_subsystemUp = false;
    bool m_tried = false;
    QPoint m_initial;
    std::atomic<bool> m_stop{false};
    std::thread m_reader;
};
