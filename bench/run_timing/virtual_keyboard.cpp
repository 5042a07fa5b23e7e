// A Wayland virtual keyboard for the run-timing benchmark (zwp_virtual_keyboard_v1, as sway
// and other wlroots compositors offer it). One keyboard for the whole run, so the compositor
// does not move the keyboard focus for every key as a new wtype does. Reads lines from stdin:
//   Up|Down|Left|Right 1|0     press (1) or release (0) that arrow key
// and answers each with the CLOCK_MONOTONIC nanoseconds at which the key left for the
// compositor. The key carries that moment in milliseconds as its time, as a real keyboard's
// events do.
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <string>

// The protocol's interface tables (virtual-keyboard-unstable-v1), written out here: two
// interfaces, the requests only.
extern "C" {
extern const wl_interface zwp_virtual_keyboard_v1_interface;
static const wl_interface *managerTypes[] = {&wl_seat_interface, &zwp_virtual_keyboard_v1_interface};
static const wl_message managerRequests[] = {{"create_virtual_keyboard", "on", managerTypes}};
const wl_interface zwp_virtual_keyboard_manager_v1_interface = {"zwp_virtual_keyboard_manager_v1", 1, 1,
                                                                managerRequests, 0, nullptr};
static const wl_interface *noTypes[] = {nullptr, nullptr, nullptr, nullptr};
static const wl_message keyboardRequests[] = {
    {"keymap", "uhu", noTypes}, {"key", "uuu", noTypes}, {"modifiers", "uuuu", noTypes}, {"destroy", "", noTypes}};
const wl_interface zwp_virtual_keyboard_v1_interface = {"zwp_virtual_keyboard_v1", 1, 4, keyboardRequests, 0, nullptr};
}

namespace {

enum { CreateVirtualKeyboard = 0 };
enum { Keymap = 0, Key = 1, Destroy = 3 };

wl_seat *seat = nullptr;
wl_proxy *manager = nullptr;

void global(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        manager = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void globalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {global, globalRemove};

int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_keyboard: no Wayland display\n");
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!seat || !manager) {
        std::fprintf(stderr, "virtual_keyboard: the compositor offers no virtual keyboard\n");
        return 1;
    }
    wl_proxy *keyboard = wl_proxy_marshal_constructor(manager, CreateVirtualKeyboard, &zwp_virtual_keyboard_v1_interface,
                                                      seat, nullptr);

    // The default keymap, as text in a shared file.
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap *keymap = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char *text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    if (!text) {
        std::fprintf(stderr, "virtual_keyboard: no keymap\n");
        return 1;
    }
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != ssize_t(size)) {
        std::fprintf(stderr, "virtual_keyboard: cannot share the keymap\n");
        return 1;
    }
    wl_proxy_marshal(keyboard, Keymap, uint32_t(WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1), fd, uint32_t(size));
    wl_display_roundtrip(display);

    const std::map<std::string, uint32_t> codes{{"Up", KEY_UP}, {"Down", KEY_DOWN}, {"Left", KEY_LEFT}, {"Right", KEY_RIGHT}};
    std::string name;
    int down = 0;
    while (std::cin >> name >> down) {
        const auto code = codes.find(name);
        if (code == codes.end()) {
            std::cout << "unknown" << std::endl;
            continue;
        }
        const int64_t now = monotonicNs();
        wl_proxy_marshal(keyboard, Key, uint32_t(now / 1000000), code->second, uint32_t(down ? 1 : 0));
        wl_display_flush(display);
        std::cout << now << std::endl;
    }
    wl_proxy_marshal(keyboard, Destroy);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
