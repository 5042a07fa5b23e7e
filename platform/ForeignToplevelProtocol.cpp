#include "platform/ForeignToplevelProtocol.h"

// Message signatures as wayland-scanner writes them: "n" a new object, "o" an object, "?o" an
// object or none, "s" a string, "i" an integer, "a" an array; the types list the interfaces of
// the object arguments in order.
namespace {

const wl_interface *noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface *handleType[] = {&zwlr_foreign_toplevel_handle_v1_interface};
const wl_interface *seatType[] = {&wl_seat_interface};
const wl_interface *outputType[] = {&wl_output_interface};
const wl_interface *rectangleTypes[] = {&wl_surface_interface, nullptr, nullptr, nullptr, nullptr};

const wl_message managerRequests[] = {
    {"stop", "", noTypes},
};
const wl_message managerEvents[] = {
    {"toplevel", "n", handleType},
    {"finished", "", noTypes},
};

const wl_message handleRequests[] = {
    {"set_maximized", "", noTypes},
    {"unset_maximized", "", noTypes},
    {"set_minimized", "", noTypes},
    {"unset_minimized", "", noTypes},
    {"activate", "o", seatType},
    {"close", "", noTypes},
    {"set_rectangle", "oiiii", rectangleTypes},
    {"destroy", "", noTypes},
};
const wl_message handleEvents[] = {
    {"title", "s", noTypes},
    {"app_id", "s", noTypes},
    {"output_enter", "o", outputType},
    {"output_leave", "o", outputType},
    {"state", "a", noTypes},
    {"done", "", noTypes},
    {"closed", "", noTypes},
};

} // namespace

extern "C" {
const struct wl_interface zwlr_foreign_toplevel_manager_v1_interface = {
    "zwlr_foreign_toplevel_manager_v1", 1, 1, managerRequests, 2, managerEvents,
};
const struct wl_interface zwlr_foreign_toplevel_handle_v1_interface = {
    "zwlr_foreign_toplevel_handle_v1", 1, 8, handleRequests, 7, handleEvents,
};
}
