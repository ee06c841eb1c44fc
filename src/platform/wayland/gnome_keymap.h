// GnomeKeymap: the keymap GNOME's compositor gives its clients' keyboards, read from a keyboard of
// this program's own seat binding: what keysyms the made-up keys can give there. The compositor has
// a keyboard only once some device gives keys, so it is read after the remote desktop session's
// first key.
#pragma once

#include <cstdint>
#include <set>

#include "platform/host/x11_input.h"  // XKeysym

struct wl_registry;
struct wl_seat;
struct wl_keyboard;

namespace qv {

class WaylandClient;

class GnomeKeymap {
  public:
    explicit GnomeKeymap(WaylandClient& client) : client_(client) {}
    ~GnomeKeymap();
    GnomeKeymap(const GnomeKeymap&) = delete;
    GnomeKeymap& operator=(const GnomeKeymap&) = delete;

    // Waits up to ms for the compositor's keymap; false when none came (then libxkbcommon's
    // standard keymap stands in for it).
    bool Load(int ms);
    // A key of the keymap gives the keysym, at any of its first four levels (the compositor
    // presses Shift and AltGr for the levels by itself).
    bool Has(XKeysym keysym) const { return keysyms_.count(keysym) != 0; }

    // --- called by the protocol listeners ---
    void OnGlobal(wl_registry* registry, std::uint32_t name, const char* interface);
    void OnCapabilities(std::uint32_t capabilities);
    void OnKeymap(std::uint32_t format, int fd, std::uint32_t size);

  private:
    void Collect(const char* text);

    WaylandClient& client_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    bool loaded_ = false;
    std::set<XKeysym> keysyms_;
};

}  // namespace qv
