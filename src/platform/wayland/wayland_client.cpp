// The program's Wayland connection (see wayland_client.h).
#include "platform/wayland/wayland_client.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "data-control-client.h"
#include "virtual-keyboard-client.h"
#include "virtual-pointer-client.h"

namespace qv {

struct WaylandClient::Output {
    wl_output* output = nullptr;
    OutputBox box;
};

namespace {

// --- registry ---
void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t version) {
    static_cast<WaylandClient*>(data)->OnGlobal(registry, name, interface, version);
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistry{Global, GlobalRemove};

// --- outputs: where each lies in the layout and its current mode ---
void OutputGeometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                    std::int32_t, const char*, const char*, std::int32_t) {
    auto* o = static_cast<WaylandClient::Output*>(data);
    o->box.x = x;
    o->box.y = y;
}
void OutputMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                std::int32_t) {
    if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
    auto* o = static_cast<WaylandClient::Output*>(data);
    o->box.width = width;
    o->box.height = height;
}
void OutputDone(void*, wl_output*) {}
void OutputScale(void*, wl_output*, std::int32_t) {}
void OutputName(void*, wl_output*, const char*) {}
const wl_output_listener kOutput{OutputGeometry, OutputMode, OutputDone, OutputScale, OutputName, OutputName};

template <typename T>
T* BindAt(wl_registry* registry, std::uint32_t name, const wl_interface& interface, std::uint32_t offered,
          std::uint32_t wanted) {
    return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

}  // namespace

std::uint32_t InputTimeMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t.tv_sec) * 1000u + t.tv_nsec / 1000000u);
}

std::unique_ptr<WaylandClient> WaylandClient::Connect(std::string& error) {
    std::unique_ptr<WaylandClient> c(new WaylandClient);
    // A socket named by a relative name lives in XDG_RUNTIME_DIR: without it there is nothing to
    // connect to (said here, rather than by the library's own line).
    const char* name = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((!name || name[0] != '/') && (!runtime || runtime[0] != '/')) {
        error = "XDG_RUNTIME_DIR is not set, so no Wayland socket can be found";
        return nullptr;
    }
    c->display_ = wl_display_connect(nullptr);
    if (!c->display_) {
        error = name && *name
                    ? std::string("no Wayland compositor answers at WAYLAND_DISPLAY=") + name
                    : std::string("WAYLAND_DISPLAY is not set, and no compositor answers at wayland-0");
        return nullptr;
    }
    c->registry_ = wl_display_get_registry(c->display_);
    wl_registry_add_listener(c->registry_, &kRegistry, c.get());
    // The globals, then what binding them sent (outputs' modes).
    if (!c->Roundtrip() || !c->Roundtrip()) {
        error = "the Wayland compositor closed the connection";
        return nullptr;
    }
    return c;
}

WaylandClient::~WaylandClient() {
    if (!display_) return;
    // Every proxy goes before the connection: disconnecting frees none of them.
    for (auto& o : outputs_) wl_output_destroy(o->output);
    outputs_.clear();
    if (keyboardManager_) zwp_virtual_keyboard_manager_v1_destroy(keyboardManager_);
    if (pointerManager_) zwlr_virtual_pointer_manager_v1_destroy(pointerManager_);
    if (dataControl_) zwlr_data_control_manager_v1_destroy(dataControl_);
    if (seat_) wl_seat_destroy(seat_);
    if (registry_) wl_registry_destroy(registry_);
    wl_display_flush(display_);
    wl_display_disconnect(display_);
}

void WaylandClient::OnGlobal(wl_registry* registry, std::uint32_t name, const char* interface,
                             std::uint32_t version) {
    globals_.push_back(Global{name, version, interface});
    const std::string_view i = interface;
    if (i == wl_seat_interface.name && !seat_) {
        seat_ = BindAt<wl_seat>(registry, name, wl_seat_interface, version, 1);
    } else if (i == wl_output_interface.name) {
        auto o = std::make_unique<Output>();
        o->output = BindAt<wl_output>(registry, name, wl_output_interface, version, 2);
        wl_output_add_listener(o->output, &kOutput, o.get());
        outputs_.push_back(std::move(o));
    } else if (i == zwp_virtual_keyboard_manager_v1_interface.name) {
        keyboardManager_ = BindAt<zwp_virtual_keyboard_manager_v1>(
            registry, name, zwp_virtual_keyboard_manager_v1_interface, version, 1);
    } else if (i == zwlr_virtual_pointer_manager_v1_interface.name) {
        pointerManager_ = BindAt<zwlr_virtual_pointer_manager_v1>(
            registry, name, zwlr_virtual_pointer_manager_v1_interface, version, 2);
    } else if (i == zwlr_data_control_manager_v1_interface.name) {
        dataControl_ = BindAt<zwlr_data_control_manager_v1>(
            registry, name, zwlr_data_control_manager_v1_interface, version, 2);
    }
}

bool WaylandClient::HasGlobal(const std::string& interface) const {
    return std::any_of(globals_.begin(), globals_.end(),
                       [&](const Global& g) { return g.interface == interface; });
}

void* WaylandClient::Bind(const wl_interface& interface, std::uint32_t wanted) {
    for (const Global& g : globals_)
        if (g.interface == interface.name)
            return BindAt<void>(registry_, g.name, interface, g.version, wanted);
    return nullptr;
}

OutputBox WaylandClient::Layout() const {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const auto& o : outputs_) {
        left = std::min(left, o->box.x);
        top = std::min(top, o->box.y);
        right = std::max(right, o->box.x + o->box.width);
        bottom = std::max(bottom, o->box.y + o->box.height);
    }
    if (outputs_.empty()) return OutputBox{};
    return OutputBox{left, top, right - left, bottom - top};
}

int WaylandClient::FileDescriptor() const {
    return wl_display_get_fd(display_);
}

bool WaylandClient::Dispatch() {
    // Reads what is waiting on the socket without blocking, then runs its listeners.
    while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
    wl_display_flush(display_);
    pollfd p{wl_display_get_fd(display_), POLLIN, 0};
    if (poll(&p, 1, 0) > 0) {
        if (wl_display_read_events(display_) != 0) return false;
    } else {
        wl_display_cancel_read(display_);
    }
    return wl_display_dispatch_pending(display_) >= 0;
}

bool WaylandClient::Roundtrip() {
    return wl_display_roundtrip(display_) >= 0;
}

void WaylandClient::Flush() {
    wl_display_flush(display_);
}

}  // namespace qv
