/*
 * Sets window properties that Qt is bypassed for, by sending xcb requests over Qt's own X11
 * connection. Each public call fetches that connection anew and does nothing when there is none.
 * Changes are only queued by xcb, so the setters end with a flush; looking up atoms and reading
 * properties wait for the server's reply.
 */
#include "platform/NativeWindow.h"

#include <QGuiApplication>
#include <QList>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Null before the application object exists or when Qt runs on another platform. The connection
// belongs to Qt and must not be closed here.
xcb_connection_t *connection()
{
    auto *app = qGuiApp;
    if (!app)
        return nullptr;
    auto *native = app->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

// xcb allocates replies with malloc, so they need free() and not delete.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};

// The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means that the
// request failed.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads at most 1024 atoms. A property that is missing or of another type gives an empty list. The
// length comes in bytes: 12 bytes make 3 atoms.
QList<xcb_atom_t> readAtoms(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    QList<xcb_atom_t> atoms;
    std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int n = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < n; ++i)
            atoms.append(data[i]);
    }
    return atoms;
}

} // namespace

namespace platform::native {

bool available()
{
    return connection() != nullptr;
}

void setOwner(QWindow *window, quint32 owner)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    // winId() creates the native window if it does not exist yet, so the property can be set
    // before the first show.
    const xcb_window_t w = xcb_window_t(window->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);
    xcb_flush(c);
}

void addSkipTaskbar(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const xcb_window_t w = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = atom(c, "_NET_WM_STATE_SKIP_PAGER");
    if (!state || !skipTaskbar || !skipPager)
        return;

    // An unmapped window takes the state from its property (Qt keeps atoms it finds there
    // when it maps the window); a mapped one asks the window manager.
    QList<xcb_atom_t> atoms = readAtoms(c, w, state);
    // Adds just what is missing: a list that already has skipTaskbar gains skipPager alone, and
    // repeated calls make no duplicates.
    for (xcb_atom_t a : {skipTaskbar, skipPager})
        if (!atoms.contains(a))
            atoms.append(a);
    // Replaces the whole property, which is why the atoms read above must be in the list.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32, quint32(atoms.size()), atoms.constData());

    if (window->isVisible()) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = state;
        ev.data.data32[0] = 1; // add
        ev.data.data32[1] = skipTaskbar;
        ev.data.data32[2] = skipPager;
        ev.data.data32[3] = 1; // from a normal application
        // Sent to the root window with these masks, the message reaches the window manager, which
        // handles state changes of mapped windows.
        xcb_send_event(c, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&ev));
    }
    xcb_flush(c);
}

void roundTrip()
{
    // The server answers only after it has carried out every request sent before.
    if (xcb_connection_t *c = connection())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace platform::native
