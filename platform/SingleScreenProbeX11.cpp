#include "platform/SingleScreenProbe.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

// Qt sees the screen as the X server reports it: X11 picked the way Qt itself would pick it
// (no platform or display named on the command line, which Qt alone reads), its font
// resolution fixed at 96 (so that it does not scale by the X server's Xft.dpi), and none of
// the other settings that change Qt's idea of a screen's size.
bool qtSeesTheXServersScreen(int argc, char **argv)
{
    if (!qtWillUseX11(argc, argv))
        return false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0
            || std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    }
    if (qgetenv("QT_FONT_DPI") != "96")
        return false;
    for (const char *name : {"QT_USE_PHYSICAL_DPI", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"}) {
        if (qEnvironmentVariableIsSet(name))
            return false;
    }
    return true;
}

template <class T>
struct FreeReply {
    void operator()(T *reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

} // namespace

bool qtWillUseX11(int argc, char **argv)
{
    // Qt picks its platform from these before anything else (an empty or "xcb" choice on a
    // session that is not Wayland means X11).
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "xcb")
        return false;
    if (chosen.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland")
        return false;
    bool displayNamed = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            // "xcb", or "xcb:" with the plugin's options.
            const char *name = i + 1 < argc ? argv[i + 1] : "";
            if (std::strncmp(name, "xcb", 3) != 0 || (name[3] != '\0' && name[3] != ':'))
                return false;
        }
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            displayNamed = true;
    }
    return displayNamed || !qgetenv("DISPLAY").isEmpty();
}

std::optional<SingleScreen> singleX11Screen(int argc, char **argv)
{
    if (!qtSeesTheXServersScreen(argc, argv))
        return std::nullopt;
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    const auto disconnect = [](xcb_connection_t *connection) { xcb_disconnect(connection); };
    const std::unique_ptr<xcb_connection_t, decltype(disconnect)> connection(c, disconnect);
    if (xcb_connection_has_error(c))
        return std::nullopt;
    const xcb_setup_t *setup = xcb_get_setup(c);
    if (xcb_setup_roots_length(setup) != 1 || screenNumber != 0)
        return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    const QSize rootSize(screen->width_in_pixels, screen->height_in_pixels);

    // One monitor, covering the whole root window (RandR 1.5, as Qt asks; without RandR Qt
    // sees the root window as the one screen).
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (randr && randr->present) {
        Reply<xcb_randr_query_version_reply_t> version(
            xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
        if (!version || version->major_version != 1 || version->minor_version < 5)
            return std::nullopt;
        Reply<xcb_randr_get_monitors_reply_t> monitors(
            xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, screen->root, 1), nullptr));
        if (!monitors || xcb_randr_get_monitors_monitors_length(monitors.get()) != 1)
            return std::nullopt;
        const xcb_randr_monitor_info_t *monitor = xcb_randr_get_monitors_monitors_iterator(monitors.get()).data;
        if (monitor->x != 0 || monitor->y != 0 || QSize(monitor->width, monitor->height) != rootSize)
            return std::nullopt;
    }
    return SingleScreen{rootSize, screen->root_depth};
}

} // namespace platform
