/*
 * Turns joystick signals into calls on the exercise screen that is the active window.
 * captureJoystick wires the device to the two handlers. Each event then checks afresh whether the
 * joystick may be used and which screen is in front, so no pointer to a screen is kept between
 * events.
 */
#include "gui/main/JoystickHandlers.h"

#include "core/pictures/TDaten.h"
#include "gui/exercise/TBeschreibungDialog.h"
#include "gui/exercise/TDurchgangDialog.h"
#include "app/ProgramState.h"

#include <QApplication>

namespace {

bool usable()
{
    const ProgramState &state = programState();
    return joystickUsable(state.env.JoystickPresent, state.options.useJoystick);
}

} // namespace

JoystickTarget activeJoystickTarget()
{
    QWidget *active = QApplication::activeWindow();
    if (qobject_cast<TBeschreibungDialog *>(active))
        return JoystickTarget::InstructionScreen;
    if (qobject_cast<TDurchgangDialog *>(active))
        return JoystickTarget::RunScreen;
    return JoystickTarget::None;
}

void JoystickButton1_Change(bool pressed)
{
    if (!buttonStartsRun(usable(), pressed, activeJoystickTarget()))
        return;
    if (auto *screen = qobject_cast<TBeschreibungDialog *>(QApplication::activeWindow()))
        screen->startStep(32);
}

void JoystickJoyMove(int x, int y, qint64 stampNs)
{
    if (!moveReachesRunScreen(usable(), activeJoystickTarget()))
        return;
    auto *screen = qobject_cast<TDurchgangDialog *>(QApplication::activeWindow());
    const std::vector<int> keys = stickDirections(x, y);
    // Keys that come from one movement all carry the same time stamp.
    for (int key : keys)
        screen->directionInput(key, stampNs);
    // Going straight from one direction to another sends no release here, just the new keys.
    if (keys.empty())
        screen->releaseInput();
}

bool captureJoystick()
{
    JoystickDevice &joystick = daten().Joystick;
    if (!joystick.capture())
        return false;
    // A second connect would deliver each event twice. The flag is set only after a successful
    // capture, so a failed first call can be followed by another that still connects.
    static bool connected = false;
    if (!connected) {
        connected = true;
        QObject::connect(&joystick, &JoystickDevice::button1Changed, qApp,
                         [](bool pressed, qint64) { JoystickButton1_Change(pressed); });
        QObject::connect(&joystick, &JoystickDevice::moved, qApp, &JoystickJoyMove);
        // The reader stops before the application's objects go.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { daten().Joystick.release(); });
    }
    return true;
}
