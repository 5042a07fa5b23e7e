#include "platform/NativeWayland.h"

#include <xdg-activation-v1-client-protocol.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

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

// The program's own objects on Qt's connection, on an event queue of their own, so that
// waiting for the compositor's answers never dispatches Qt's events.
struct Connection {
    wl_display *display = nullptr;
    wl_event_queue *queue = nullptr;
    wl_display *wrapper = nullptr;
    xdg_activation_v1 *activation = nullptr;
};

void registryGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *c = static_cast<Connection *>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !c->activation)
        c->activation = static_cast<xdg_activation_v1 *>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, version < 1 ? version : 1));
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
    return c.activation ? &c : nullptr;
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

void flush()
{
    if (wl_display *d = display())
        wl_display_flush(d);
}

} // namespace platform::wayland
