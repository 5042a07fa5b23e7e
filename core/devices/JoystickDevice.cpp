#include "core/devices/JoystickDevice.h"

#include "core/devices/JoystickAxes.h"
#include "core/devices/SdlLibrary.h"

#include <QDeadlineTimer>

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
    const SdlLibrary *sdl = sdlLibrary();
    if (!sdl)
        return false;
    // SDL must not take over Ctrl+C and SIGTERM from the program.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The joystick on its own: the sound's audio subsystem comes and goes apart from it.
    if (sdl->InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return false;
    m_subsystemUp = true;
    SDL_Joystick *joystick = sdl->NumJoysticks() > 0 ? sdl->JoystickOpen(0) : nullptr;
    if (!joystick) {
        sdl->QuitSubSystem(SDL_INIT_JOYSTICK);
        m_subsystemUp = false;
        return false;
    }
    m_joystick = joystick;
    m_instanceId = sdl->JoystickInstanceID(joystick);
    sdl->JoystickUpdate();
    m_initial = QPoint(scaleAxis(sdl->JoystickGetAxis(joystick, 0), JoystickXRange),
                       scaleAxis(sdl->JoystickGetAxis(joystick, 1), JoystickYRange));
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
        sdlLibrary()->JoystickClose(static_cast<SDL_Joystick *>(m_joystick));
        m_joystick = nullptr;
    }
    if (m_subsystemUp) {
        sdlLibrary()->QuitSubSystem(SDL_INIT_JOYSTICK);
        m_subsystemUp = false;
    }
}

void JoystickDevice::readLoop()
{
    int x = m_initial.x();
    int y = m_initial.y();
    int sentX = x;
    int sentY = y;
    bool button = false;
    const SdlLibrary *sdl = sdlLibrary(); // loaded: the joystick was opened through it
    while (!m_stop) {
        SDL_Event event;
        // Without a video subsystem SDL looks for new input every millisecond while waiting.
        if (!sdl->WaitEventTimeout(&event, 20))
            continue;
        const qint64 stamp = monotonicNs();
        // The events one look at the device brought are one report of it: its axes make one
        // position, sent as one move. Sent per axis event, a move would carry the other axis's
        // old value, and a driver that reports Y before X would turn a diagonal push into up or
        // down. The rest of the report is taken from the queue without looking again, so a
        // stick that never rests cannot hold the move back.
        const auto sendPosition = [&] {
            if (x == sentX && y == sentY)
                return;
            sentX = x;
            sentY = y;
            emit moved(x, y, stamp);
        };
        do {
            switch (event.type) {
            case SDL_JOYAXISMOTION:
                if (event.jaxis.which != m_instanceId || event.jaxis.axis > 1)
                    break;
                if (event.jaxis.axis == 0)
                    x = scaleAxis(event.jaxis.value, JoystickXRange);
                else
                    y = scaleAxis(event.jaxis.value, JoystickYRange);
                break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP: {
                if (event.jbutton.which != m_instanceId || event.jbutton.button != 0)
                    break;
                const bool pressed = event.type == SDL_JOYBUTTONDOWN;
                if (pressed != button) {
                    // What the stick did before the button comes first.
                    sendPosition();
                    button = pressed;
                    emit button1Changed(pressed, stamp);
                }
                break;
            }
            default:
                break;
            }
        } while (!m_stop && sdl->PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0);
        sendPosition();
    }
}
