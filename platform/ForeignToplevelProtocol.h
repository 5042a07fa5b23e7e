#pragma once

// The client side of version 1 of the wlroots compositors' foreign-toplevel-management
// protocol (zwlr_foreign_toplevel_manager_v1): the list of toplevel windows a taskbar shows,
// and its request to activate one. Written out here since no system package carries the
// protocol's description; the request and event numbers follow its version 1.

#include <wayland-client.h>

#include <cstdint>

extern "C" {
extern const struct wl_interface zwlr_foreign_toplevel_manager_v1_interface;
extern const struct wl_interface zwlr_foreign_toplevel_handle_v1_interface;
}

struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

struct zwlr_foreign_toplevel_manager_v1_listener {
    void (*toplevel)(void *data, zwlr_foreign_toplevel_manager_v1 *manager, zwlr_foreign_toplevel_handle_v1 *handle);
    void (*finished)(void *data, zwlr_foreign_toplevel_manager_v1 *manager);
};

struct zwlr_foreign_toplevel_handle_v1_listener {
    void (*title)(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *title);
    void (*app_id)(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *appId);
    void (*output_enter)(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_output *output);
    void (*output_leave)(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_output *output);
    void (*state)(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_array *state);
    void (*done)(void *data, zwlr_foreign_toplevel_handle_v1 *handle);
    void (*closed)(void *data, zwlr_foreign_toplevel_handle_v1 *handle);
};

namespace foreign_toplevel {

enum HandleRequest : uint32_t { Activate = 4, Destroy = 7 };

inline void activate(zwlr_foreign_toplevel_handle_v1 *handle, wl_seat *seat)
{
    auto *proxy = reinterpret_cast<wl_proxy *>(handle);
    wl_proxy_marshal_flags(proxy, Activate, nullptr, wl_proxy_get_version(proxy), 0, seat);
}

inline void destroy(zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *proxy = reinterpret_cast<wl_proxy *>(handle);
    wl_proxy_marshal_flags(proxy, Destroy, nullptr, wl_proxy_get_version(proxy), WL_MARSHAL_FLAG_DESTROY);
}

} // namespace foreign_toplevel
