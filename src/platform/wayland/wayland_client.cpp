// The program's Wayland connection and the toplevel list kept from its events (see
// wayland_client.h).
#include "platform/wayland/wayland_client.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "data-control-client.h"
#include "foreign-toplevel-client.h"
#include "virtual-keyboard-client.h"
#include "virtual-pointer-client.h"

namespace qv {

struct WaylandClient::Output {
    wl_output* output = nullptr;
    OutputBox box;
};

namespace {

// --- registry ---
void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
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
void OutputMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t) {
    if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
    auto* o = static_cast<WaylandClient::Output*>(data);
    o->box.width = width;
    o->box.height = height;
}
void OutputDone(void*, wl_output*) {}
void OutputScale(void*, wl_output*, std::int32_t) {}
void OutputName(void*, wl_output*, const char*) {}
const wl_output_listener kOutput{OutputGeometry, OutputMode, OutputDone, OutputScale, OutputName, OutputName};

// --- toplevels ---
Toplevel& Of(void* data) { return *static_cast<Toplevel*>(data); }
void TopTitle(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
    Of(data).pending.title = title;
    Of(data).pending.titleSet = true;
}
void TopAppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
    Of(data).pending.appId = appId;
    Of(data).pending.appIdSet = true;
}
void TopOutputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void TopOutputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void TopState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
    Toplevel::Pending& p = Of(data).pending;
    p.activated = p.maximized = p.minimized = p.fullscreen = false;
    p.statesSet = true;
    const auto* s = static_cast<const std::uint32_t*>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
        switch (s[i]) {
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED: p.activated = true; break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MAXIMIZED: p.maximized = true; break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED: p.minimized = true; break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN: p.fullscreen = true; break;
            default: break;
        }
    }
}
void TopDone(void* data, zwlr_foreign_toplevel_handle_v1*) { Of(data).client->OnToplevelDone(Of(data)); }
void TopClosed(void* data, zwlr_foreign_toplevel_handle_v1*) { Of(data).client->OnToplevelClosed(Of(data)); }
void TopParent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}
const zwlr_foreign_toplevel_handle_v1_listener kToplevel{TopTitle,  TopAppId, TopOutputEnter, TopOutputLeave,
                                                         TopState,  TopDone,  TopClosed,      TopParent};

void ManagerToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle) {
    static_cast<WaylandClient*>(data)->OnToplevel(handle);
}
void ManagerFinished(void*, zwlr_foreign_toplevel_manager_v1*) {}
const zwlr_foreign_toplevel_manager_v1_listener kManager{ManagerToplevel, ManagerFinished};

template <typename T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface, std::uint32_t offered,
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
        error = name && *name ? std::string("no Wayland compositor answers at WAYLAND_DISPLAY=") + name
                              : std::string("WAYLAND_DISPLAY is not set, and no compositor answers at wayland-0");
        return nullptr;
    }
    c->registry_ = wl_display_get_registry(c->display_);
    wl_registry_add_listener(c->registry_, &kRegistry, c.get());
    // The globals, then what binding them sent (outputs' modes, the toplevels and their states).
    if (!c->Roundtrip() || !c->Roundtrip()) {
        error = "the Wayland compositor closed the connection";
        return nullptr;
    }
    return c;
}

WaylandClient::~WaylandClient() {
    if (!display_) return;
    // Every proxy goes before the connection: disconnecting frees none of them.
    for (auto& t : toplevels_) zwlr_foreign_toplevel_handle_v1_destroy(t->handle);
    toplevels_.clear();
    for (auto& o : outputs_) wl_output_destroy(o->output);
    outputs_.clear();
    if (toplevelManager_) zwlr_foreign_toplevel_manager_v1_destroy(toplevelManager_);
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
    globals_.emplace_back(interface);
    const std::string_view i = interface;
    if (i == wl_seat_interface.name && !seat_) {
        seat_ = Bind<wl_seat>(registry, name, wl_seat_interface, version, 1);
    } else if (i == wl_output_interface.name) {
        auto o = std::make_unique<Output>();
        o->output = Bind<wl_output>(registry, name, wl_output_interface, version, 2);
        wl_output_add_listener(o->output, &kOutput, o.get());
        outputs_.push_back(std::move(o));
    } else if (i == zwlr_foreign_toplevel_manager_v1_interface.name) {
        toplevelManager_ = Bind<zwlr_foreign_toplevel_manager_v1>(
            registry, name, zwlr_foreign_toplevel_manager_v1_interface, version, 3);
        zwlr_foreign_toplevel_manager_v1_add_listener(toplevelManager_, &kManager, this);
    } else if (i == zwp_virtual_keyboard_manager_v1_interface.name) {
        keyboardManager_ = Bind<zwp_virtual_keyboard_manager_v1>(
            registry, name, zwp_virtual_keyboard_manager_v1_interface, version, 1);
    } else if (i == zwlr_virtual_pointer_manager_v1_interface.name) {
        pointerManager_ = Bind<zwlr_virtual_pointer_manager_v1>(
            registry, name, zwlr_virtual_pointer_manager_v1_interface, version, 2);
    } else if (i == zwlr_data_control_manager_v1_interface.name) {
        dataControl_ = Bind<zwlr_data_control_manager_v1>(registry, name, zwlr_data_control_manager_v1_interface,
                                                          version, 2);
    }
}

bool WaylandClient::HasGlobal(const std::string& interface) const {
    return std::find(globals_.begin(), globals_.end(), interface) != globals_.end();
}

void WaylandClient::OnToplevel(zwlr_foreign_toplevel_handle_v1* handle) {
    auto t = std::make_unique<Toplevel>();
    t->id = nextToplevelId_++;
    t->handle = handle;
    t->client = this;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kToplevel, t.get());
    toplevels_.push_back(std::move(t));
}

void WaylandClient::OnToplevelDone(Toplevel& t) {
    Toplevel::Pending& p = t.pending;
    if (p.titleSet) t.title = p.title;
    if (p.appIdSet) t.appId = p.appId;
    if (p.statesSet) {
        if (p.activated && !t.activated) t.lastActivated = NextActivation();
        t.activated = p.activated;
        t.maximized = p.maximized;
        t.minimized = p.minimized;
        t.fullscreen = p.fullscreen;
    }
    p = Toplevel::Pending{};
    t.described = true;
}

void WaylandClient::OnToplevelClosed(Toplevel& t) {
    zwlr_foreign_toplevel_handle_v1_destroy(t.handle);
    std::erase_if(toplevels_, [&t](const std::unique_ptr<Toplevel>& p) { return p.get() == &t; });
}

const Toplevel* WaylandClient::FindToplevel(std::uint64_t id) const {
    for (const auto& t : toplevels_)
        if (t->id == id) return t.get();
    return nullptr;
}

void WaylandClient::Activate(const Toplevel& t) {
    if (seat_) zwlr_foreign_toplevel_handle_v1_activate(t.handle, seat_);
    Flush();
}

void WaylandClient::Close(const Toplevel& t) {
    zwlr_foreign_toplevel_handle_v1_close(t.handle);
    Flush();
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

int WaylandClient::FileDescriptor() const { return wl_display_get_fd(display_); }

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

bool WaylandClient::Roundtrip() { return wl_display_roundtrip(display_) >= 0; }

void WaylandClient::Flush() { wl_display_flush(display_); }

}  // namespace qv
