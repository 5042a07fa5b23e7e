#include "core/devices/JoystickDevice.h"

#include "core/devices/JoystickAxes.h"

#include <QDeadlineTimer>

#include <SDL.h>

namespace {

qint64 monotonicNs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

} // namespace

JoystickDevice::JoystickDevice() = default;

JoystickDevice::~JoystickDevice()
{
    release();
}

bool JoystickDevice::capture()
{
    if (m_tried)
        return captured();
    m_tried = true;
    // SDL must not take over Ctrl+C and SIGTERM from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The joystick on its own: the sound's audio subsystem comes and goes apart from it.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return false;
    m_subsystemUp = true;
    SDL_Joystick *joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;
    if (!joystick) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        m_subsystemUp = false;
        return false;
    }
    m_joystick = joystick;
    m_instanceId = SDL_JoystickInstanceID(joystick);
    SDL_JoystickUpdate();
    m_initial = QPoint(scaleAxis(SDL_JoystickGetAxis(joystick, 0), JoystickXRange),
                       scaleAxis(SDL_JoystickGetAxis(joystick, 1), JoystickYRange));
    m_stop = false;
    m_reader = std::thread([this] { readLoop(); });
    return true;
}

void JoystickDevice::release()
{
    if (m_reader.joinable()) {
        m_stop = true;
        m_reader.join();
    }
    if (m_joystick) {
        SDL_JoystickClose(static_cast<SDL_Joystick *>(m_joystick));
        m_joystick = nullptr;
    }
    if (m_subsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        m_subsystemUp = false;
    }
}

void JoystickDevice::readLoop()
{
    int x = m_initial.x();
    int y = m_initial.y();
    bool button = false;
    while (!m_stop) {
        SDL_Event event;
        // Without a video subsystem SDL looks for new input every millisecond while waiting.
        if (!SDL_WaitEventTimeout(&event, 20))
            continue;
        const qint64 stamp = monotonicNs();
        do {
            switch (event.type) {
            case SDL_JOYAXISMOTION:
                if (event.jaxis.which != m_instanceId || event.jaxis.axis > 1)
                    break;
                if (event.jaxis.axis == 0) {
                    const int scaled = scaleAxis(event.jaxis.value, JoystickXRange);
                    if (scaled == x)
                        break;
                    x = scaled;
                } else {
                    const int scaled = scaleAxis(event.jaxis.value, JoystickYRange);
                    if (scaled == y)
                        break;
                    y = scaled;
                }
                emit moved(x, y, stamp);
                break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP: {
                if (event.jbutton.which != m_instanceId || event.jbutton.button != 0)
                    break;
                const bool pressed = event.type == SDL_JOYBUTTONDOWN;
                if (pressed != button) {
                    button = pressed;
                    emit button1Changed(pressed, stamp);
                }
                break;
            }
            default:
                break;
            }
        } while (!m_stop && SDL_PollEvent(&event));
    }
}
