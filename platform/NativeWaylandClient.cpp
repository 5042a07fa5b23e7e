#include "platform/NativeWayland.h"

#include "platform/ForeignToplevelProtocol.h"

#include <xdg-activation-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

wl_display *display()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_surface *surfaceOf(QWindow *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native && window ? static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window)) : nullptr;
}

// A toplevel window as a wlroots compositor lists it for taskbars.
struct ListedWindow {
    zwlr_foreign_toplevel_handle_v1 *handle = nullptr;
    std::string title;
    std::string appId;
};

// The program's own objects on Qt's connection, on an event queue of their own, so that
// waiting for the compositor's answers never dispatches Qt's events.
struct Connection {
    wl_display *display = nullptr;
    wl_event_queue *queue = nullptr;
    wl_display *wrapper = nullptr;
    xdg_activation_v1 *activation = nullptr;
    zwlr_foreign_toplevel_manager_v1 *toplevels = nullptr;
    std::vector<ListedWindow> listed; // in the order the compositor made them
};

// Listens to an object of the foreign-toplevel protocol (its listener is a table of functions,
// as wayland-scanner would declare it).
template <class Object, class Listener>
void addListener(Object *object, const Listener *listener, void *data)
{
    wl_proxy_add_listener(reinterpret_cast<wl_proxy *>(object),
                          reinterpret_cast<void (**)(void)>(const_cast<Listener *>(listener)), data);
}

ListedWindow *listedWindow(void *data, zwlr_foreign_toplevel_handle_v1 *handle)
{
    for (ListedWindow &w : static_cast<Connection *>(data)->listed) {
        if (w.handle == handle)
            return &w;
    }
    return nullptr;
}

void handleTitle(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *title)
{
    if (ListedWindow *w = listedWindow(data, handle))
        w->title = title ? title : "";
}

void handleAppId(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *appId)
{
    if (ListedWindow *w = listedWindow(data, handle))
        w->appId = appId ? appId : "";
}

void handleOutput(void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {}
void handleState(void *, zwlr_foreign_toplevel_handle_v1 *, wl_array *) {}
void handleDone(void *, zwlr_foreign_toplevel_handle_v1 *) {}

void handleClosed(void *data, zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *c = static_cast<Connection *>(data);
    foreign_toplevel::destroy(handle);
    for (auto it = c->listed.begin(); it != c->listed.end(); ++it) {
        if (it->handle == handle) {
            c->listed.erase(it);
            break;
        }
    }
}

const zwlr_foreign_toplevel_handle_v1_listener handleListener = {
    handleTitle, handleAppId, handleOutput, handleOutput, handleState, handleDone, handleClosed,
};

void managerToplevel(void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *c = static_cast<Connection *>(data);
    c->listed.push_back(ListedWindow{handle, {}, {}});
    addListener(handle, &handleListener, data);
}

void managerFinished(void *data, zwlr_foreign_toplevel_manager_v1 *)
{
    static_cast<Connection *>(data)->toplevels = nullptr;
}

const zwlr_foreign_toplevel_manager_v1_listener managerListener = {managerToplevel, managerFinished};

void registryGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *c = static_cast<Connection *>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !c->activation)
        c->activation = static_cast<xdg_activation_v1 *>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, version < 1 ? version : 1));
    if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0 && !c->toplevels) {
        c->toplevels = static_cast<zwlr_foreign_toplevel_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface, 1));
        addListener(c->toplevels, &managerListener, c);
    }
}

void registryGlobalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {registryGlobal, registryGlobalRemove};

Connection *connection()
{
    static Connection c;
    static bool tried = false;
    if (tried)
        return c.activation ? &c : nullptr;
    tried = true;
    c.display = display();
    if (!c.display)
        return nullptr;
    c.queue = wl_display_create_queue(c.display);
    c.wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(c.display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(c.wrapper), c.queue);
    wl_registry *registry = wl_display_get_registry(c.wrapper);
    wl_registry_add_listener(registry, &registryListener, &c);
    wl_display_roundtrip_queue(c.display, c.queue);
    wl_registry_destroy(registry);
    return c.activation || c.toplevels ? &c : nullptr;
}

struct TokenAnswer {
    QByteArray token;
    bool done = false;
};

void tokenDone(void *data, xdg_activation_token_v1 *, const char *token)
{
    auto *answer = static_cast<TokenAnswer *>(data);
    answer->token = token;
    answer->done = true;
}

const xdg_activation_token_v1_listener tokenListener = {tokenDone};

// The newest of the program's windows that the compositor lists under `title`: the one just
// shown (an older window of the same title is below it).
zwlr_foreign_toplevel_handle_v1 *listedHandle(Connection *c, const QString &title)
{
    const std::string wantedTitle = title.toStdString();
    const std::string appId = QGuiApplication::desktopFileName().isEmpty()
                                  ? QGuiApplication::applicationName().toStdString()
                                  : QGuiApplication::desktopFileName().toStdString();
    for (auto it = c->listed.rbegin(); it != c->listed.rend(); ++it) {
        if (it->title == wantedTitle && it->appId == appId)
            return it->handle;
    }
    return nullptr;
}

wl_seat *seat()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_seat *>(native->nativeResourceForIntegration("wl_seat")) : nullptr;
}

} // namespace

namespace platform::wayland {

bool available()
{
    return display() != nullptr;
}

bool activate(QWindow *window)
{
    Connection *c = connection();
    wl_surface *surface = surfaceOf(window);
    if (!c || !surface)
        return false;
    // A compositor that lists windows for taskbars activates one on request, the way a taskbar
    // switches windows: sway does that whatever its configuration says of activation requests
    // (by default it only marks their window urgent), and gives a dialog over a full-screen
    // window the keyboard only this way.
    if (c->toplevels) {
        wl_display_roundtrip_queue(c->display, c->queue);
        if (zwlr_foreign_toplevel_handle_v1 *handle = listedHandle(c, window->title()); handle && seat())
            foreign_toplevel::activate(handle, seat());
    }
    if (!c->activation)
        return false;
    // A token for the program's own request, tied to the window that has the keyboard now
    // when there is one, as the protocol asks.
    TokenAnswer answer;
    xdg_activation_token_v1 *token = xdg_activation_v1_get_activation_token(c->activation);
    xdg_activation_token_v1_add_listener(token, &tokenListener, &answer);
    if (wl_surface *focused = surfaceOf(QGuiApplication::focusWindow()))
        xdg_activation_token_v1_set_surface(token, focused);
    xdg_activation_token_v1_commit(token);
    for (int i = 0; i < 10 && !answer.done; ++i) {
        if (wl_display_roundtrip_queue(c->display, c->queue) < 0)
            break;
    }
    xdg_activation_token_v1_destroy(token);
    if (!answer.done)
        return false;
    xdg_activation_v1_activate(c->activation, answer.token.constData(), surface);
    wl_display_flush(c->display);
    return true;
}

void fullScreenOnAnyOutput(QWindow *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *toplevel = native && window ? static_cast<xdg_toplevel *>(native->nativeResourceForWindow("xdg_toplevel", window))
                                      : nullptr;
    if (!toplevel)
        return;
    xdg_toplevel_set_fullscreen(toplevel, nullptr);
    flush();
}

void flush()
{
    if (wl_display *d = display())
        wl_display_flush(d);
}

} // namespace platform::wayland
