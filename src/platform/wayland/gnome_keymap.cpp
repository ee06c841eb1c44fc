// The compositor's keymap as a client sees it (see gnome_keymap.h).
#include "platform/wayland/gnome_keymap.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstring>

#include "platform/wayland/wayland_client.h"

namespace qv {

namespace {

// Collects into one set the keysyms that the compositor's keymap can give, so that Has is a plain
// lookup. Load starts a chain of Wayland events: the registry announces a seat, the seat's
// capabilities lead to a keyboard, and the keyboard's keymap event ends in Collect. The listeners
// below carry the GnomeKeymap as their data pointer and do nothing but forward to it. If no usable
// keymap comes in time, Load fills the same set from libxkbcommon's default one.
constexpr int kLevels = 4;

GnomeKeymap& Of(void* data) {
    return *static_cast<GnomeKeymap*>(data);
}

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    Of(data).OnGlobal(registry, name, interface);
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistry{Global, GlobalRemove};

void Capabilities(void* data, wl_seat*, std::uint32_t caps) {
    Of(data).OnCapabilities(caps);
}
// The seat is bound at version 1, which has no name event, so that handler may be null. Binding at
// version 2 or later needs a real one, since libwayland aborts on an event whose handler is null.
const wl_seat_listener kSeat{Capabilities, nullptr};

void Keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
    Of(data).OnKeymap(format, fd, size);
}
void Enter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void Leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void Key(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void Modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
               std::uint32_t) {}
// The empty handlers are needed because these events do arrive once a surface has the focus. The
// last entry, repeat_info, exists only from version 4, and the keyboard takes its version from the
// seat.
const wl_keyboard_listener kKeyboard{Keymap, Enter, Leave, Key, Modifiers, nullptr};

}  // namespace

GnomeKeymap::~GnomeKeymap() {
    if (keyboard_) wl_keyboard_destroy(keyboard_);
    if (seat_) wl_seat_destroy(seat_);
    if (registry_) wl_registry_destroy(registry_);
}

bool GnomeKeymap::Load(int ms) {
    if (!registry_) {
        // A seat binding of its own, so no listener of another part of the program is displaced.
        registry_ = wl_display_get_registry(client_.Display());
        wl_registry_add_listener(registry_, &kRegistry, this);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!loaded_ && std::chrono::steady_clock::now() < until) {
        // Requests made by the handlers during the last dispatch, such as the one for the
        // keyboard, leave only with this flush; without it the loop could wait for an answer to
        // something never sent.
        client_.Flush();
        pollfd p{client_.FileDescriptor(), POLLIN, 0};
        // The short timeout brings the loop back to its deadline: with ms at 200 and a silent
        // compositor it turns about twenty times.
        poll(&p, 1, 10);
        if (!client_.Dispatch()) break;
    }
    if (!loaded_) {
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        xkb_keymap* standard =
            context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
        if (standard) {
            char* text = xkb_keymap_get_as_string(standard, XKB_KEYMAP_FORMAT_TEXT_V1);
            Collect(text);
            std::free(text);
            xkb_keymap_unref(standard);
        }
        if (context) xkb_context_unref(context);
        // loaded_ stays false although the set is now filled, so a later call waits again, and a
        // real keymap that arrives afterwards still replaces the fallback.
        return false;
    }
    return true;
}

void GnomeKeymap::OnGlobal(wl_registry* registry, std::uint32_t name, const char* interface) {
    // The first seat announced is kept; further ones are ignored.
    if (seat_ || std::strcmp(interface, wl_seat_interface.name) != 0) return;
    seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    wl_seat_add_listener(seat_, &kSeat, this);
}

void GnomeKeymap::OnCapabilities(std::uint32_t capabilities) {
    if (keyboard_ || !(capabilities & WL_SEAT_CAPABILITY_KEYBOARD)) return;
    keyboard_ = wl_seat_get_keyboard(seat_);
    wl_keyboard_add_listener(keyboard_, &kKeyboard, this);
}

void GnomeKeymap::OnKeymap(std::uint32_t format, int fd, std::uint32_t size) {
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
        void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            // The text ends with its NUL inside size.
            const std::string text(static_cast<const char*>(map),
                                   strnlen(static_cast<const char*>(map), size));
            munmap(map, size);
            // A new keymap replaces the old keysyms instead of adding to them. If the text does
            // not compile, the set stays empty and loaded_ turns false.
            keysyms_.clear();
            Collect(text.c_str());
            loaded_ = !keysyms_.empty();
        }
    }
    // The descriptor belongs to the receiver of the event, so it is closed for unknown formats and
    // failed mappings too.
    close(fd);
}

void GnomeKeymap::Collect(const char* text) {
    if (!text) return;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context) return;
    xkb_keymap* keymap =
        xkb_keymap_new_from_string(context, text, XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap) {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap);
             ++code)
            for (int level = 0; level < kLevels; ++level) {
                const xkb_keysym_t* syms = nullptr;
                // Only the first layout (index 0) is read. A level the key lacks gives a count of
                // 0 and adds nothing; a letter key typically adds "a" from level 0 and "A" from
                // level 1.
                const int n = xkb_keymap_key_get_syms_by_level(keymap, code, 0,
                                                               static_cast<xkb_level_index_t>(level), &syms);
                for (int i = 0; i < n; ++i) keysyms_.insert(syms[i]);
            }
        xkb_keymap_unref(keymap);
    }
    xkb_context_unref(context);
}

}  // namespace qv
