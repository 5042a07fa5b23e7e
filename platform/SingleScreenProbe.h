#pragma once

#include <QSize>

#include <optional>

namespace platform {

// The one screen of an X11 display, read straight from the X server: much cheaper than an
// application object made and ended only to ask Qt. Given only when Qt will surely see the
// same: one X screen, one monitor covering it, Qt's font resolution fixed at 96 (QT_FONT_DPI,
// as Tavok sets it on X11), and Qt choosing X11 at all (no other platform asked for, no Wayland
// session, no platform or display named on the command line). Otherwise nothing, and the
// caller asks Qt.
struct SingleScreen {
    QSize size;
    int depth = 24;
};
std::optional<SingleScreen> singleX11Screen(int argc, char **argv);

// Whether Qt will pick X11: no platform but X11 ("xcb") asked for, on the command line or in
// the environment, no Wayland session unless X11 is asked for, and a display to connect to.
bool qtWillUseX11(int argc, char **argv);

} // namespace platform
