// WaylandClient: this program's own connection to the compositor, beside Qt's. It binds the
// globals the desktop uses (the seat, the outputs, the virtual keyboard and pointer, the
// clipboard's data control) at the version the compositor offers, binds a family's own globals on
// request, and holds the list of other clients' toplevel windows that the family's source fills
// (toplevel_list.h). It hides every libwayland type from the rest of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/toplevel_list.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_output;
struct wl_interface;
struct zwp_virtual_keyboard_manager_v1;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_data_control_manager_v1;

namespace qv {

// The time stamp of a made-up input event: milliseconds of the monotonic clock.
std::uint32_t InputTimeMs();

struct OutputBox {
    int x = 0, y = 0, width = 0, height = 0;
};

class WaylandClient {
  public:
    // nullptr, with the reason in error, when no compositor answers at WAYLAND_DISPLAY.
    static std::unique_ptr<WaylandClient> Connect(std::string& error);
    ~WaylandClient();
    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;

    wl_display* Display() const { return display_; }
    int FileDescriptor() const;
    // Reads and dispatches what the compositor sent, without waiting; false when the
    // connection is lost.
    bool Dispatch();
    // Sends every request and waits for the compositor's answer to all of them.
    bool Roundtrip();
    void Flush();

    wl_seat* Seat() const { return seat_; }
    zwp_virtual_keyboard_manager_v1* KeyboardManager() const { return keyboardManager_; }
    zwlr_virtual_pointer_manager_v1* PointerManager() const { return pointerManager_; }
    zwlr_data_control_manager_v1* DataControl() const { return dataControl_; }
    // Whether the compositor advertises a global of that interface (for probing and messages).
    bool HasGlobal(const std::string& interface) const;
    // A new proxy for the first global of that interface, at the lower of its version and
    // wanted; nullptr when the compositor has none. The caller destroys it.
    void* Bind(const wl_interface& interface, std::uint32_t wanted);

    // Other clients' toplevels; closed ones are gone from the list.
    ToplevelList& Toplevels() { return toplevels_; }
    const ToplevelList& Toplevels() const { return toplevels_; }
    // The box around every output: the layout the pointer moves over.
    OutputBox Layout() const;

    // --- called by the protocol listeners ---
    void OnGlobal(wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version);
    struct Output;

  private:
    WaylandClient() = default;

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboardManager_ = nullptr;
    zwlr_virtual_pointer_manager_v1* pointerManager_ = nullptr;
    zwlr_data_control_manager_v1* dataControl_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
    struct Global {
        std::uint32_t name, version;
        std::string interface;
    };
    std::vector<Global> globals_;  // every one the compositor advertises
    ToplevelList toplevels_;
};

}  // namespace qv
