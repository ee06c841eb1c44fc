// WaylandClient: this program's own connection to the compositor, beside Qt's. It binds the
// globals the desktop uses (the seat, the outputs, the foreign-toplevel list, the virtual
// keyboard and pointer, the clipboard's data control) at the version the compositor offers, and
// keeps the list of other clients' toplevel windows from the compositor's events. It hides every
// libwayland type from the rest of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_output;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;
struct zwp_virtual_keyboard_manager_v1;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_data_control_manager_v1;

namespace qv {

class WaylandClient;

// One toplevel window of some client, as the compositor last described it (after its done).
struct Toplevel {
    std::uint64_t id = 0;  // in the order the compositor announced them, never reused
    std::string title;     // UTF-8
    std::string appId;
    bool activated = false;
    bool maximized = false;
    bool minimized = false;
    bool fullscreen = false;
    bool closed = false;
    std::uint64_t lastActivated = 0;  // a counter: the most recently activated has the highest
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    WaylandClient* client = nullptr;  // whose list it is in
    // What came since the last done; it holds from the next done on.
    struct Pending {
        std::string title, appId;
        bool activated = false, maximized = false, minimized = false, fullscreen = false;
        bool titleSet = false, appIdSet = false, statesSet = false;
    } pending;
    bool described = false;  // a first done came
};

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
    zwlr_foreign_toplevel_manager_v1* ToplevelManager() const { return toplevelManager_; }
    zwp_virtual_keyboard_manager_v1* KeyboardManager() const { return keyboardManager_; }
    zwlr_virtual_pointer_manager_v1* PointerManager() const { return pointerManager_; }
    zwlr_data_control_manager_v1* DataControl() const { return dataControl_; }
    // The names of the globals the compositor advertises (for probing and messages).
    const std::vector<std::string>& Globals() const { return globals_; }
    bool HasGlobal(const std::string& interface) const;

    // Other clients' toplevels, oldest first; closed ones are gone from the list.
    const std::vector<std::unique_ptr<Toplevel>>& Toplevels() const { return toplevels_; }
    const Toplevel* FindToplevel(std::uint64_t id) const;
    void Activate(const Toplevel& t);
    void Close(const Toplevel& t);
    // The box around every output: the layout the pointer moves over.
    OutputBox Layout() const;

    // --- called by the protocol listeners ---
    void OnGlobal(wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version);
    void OnToplevel(zwlr_foreign_toplevel_handle_v1* handle);
    void OnToplevelDone(Toplevel& t);
    void OnToplevelClosed(Toplevel& t);
    struct Output;
    std::uint64_t NextActivation() { return ++activations_; }

  private:
    WaylandClient() = default;

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    zwlr_foreign_toplevel_manager_v1* toplevelManager_ = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboardManager_ = nullptr;
    zwlr_virtual_pointer_manager_v1* pointerManager_ = nullptr;
    zwlr_data_control_manager_v1* dataControl_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
    std::vector<std::string> globals_;
    std::vector<std::unique_ptr<Toplevel>> toplevels_;
    std::uint64_t nextToplevelId_ = 1;
    std::uint64_t activations_ = 0;
};

}  // namespace qv
