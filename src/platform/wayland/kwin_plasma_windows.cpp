// KWin's window management list (see kwin_plasma_windows.h).
#include "platform/wayland/kwin_plasma_windows.h"

#include <wayland-client.h>

#include <algorithm>

#include "plasma-window-management-client.h"
#include "platform/wayland/wayland_client.h"

namespace qv {

namespace {

using Window = PlasmaWindows::Window;
Window& W(void* data) {
    return *static_cast<Window*>(data);
}

// Every change holds at once (the protocol has no done event), from the initial state on.
void Title(void* data, org_kde_plasma_window*, const char* title) {
    W(data).title = title;
    W(data).owner->Sync(W(data));
}
void AppId(void* data, org_kde_plasma_window*, const char* appId) {
    W(data).appId = appId;
    W(data).owner->Sync(W(data));
}
void State(void* data, org_kde_plasma_window*, std::uint32_t flags) {
    W(data).flags = flags;
    W(data).owner->Sync(W(data));
}
void VirtualDesktop(void*, org_kde_plasma_window*, std::int32_t) {}
void ThemedIcon(void*, org_kde_plasma_window*, const char*) {}
void Unmapped(void* data, org_kde_plasma_window*) {
    W(data).owner->OnUnmapped(W(data));
}
void InitialState(void* data, org_kde_plasma_window*) {
    W(data).owner->OnInitialState(W(data));
}
void Parent(void*, org_kde_plasma_window*, org_kde_plasma_window*) {}
void Geometry(void* data, org_kde_plasma_window*, std::int32_t x, std::int32_t y, std::uint32_t width,
              std::uint32_t height) {
    Window& w = W(data);
    w.x = x;
    w.y = y;
    w.width = static_cast<int>(width);
    w.height = static_cast<int>(height);
    w.geometryKnown = true;
}
void IconChanged(void*, org_kde_plasma_window*) {}
void Pid(void* data, org_kde_plasma_window*, std::uint32_t pid) {
    W(data).pid = pid;
}
void DesktopEntered(void*, org_kde_plasma_window*, const char*) {}
void AppMenu(void*, org_kde_plasma_window*, const char*, const char*) {}
void Activity(void*, org_kde_plasma_window*, const char*) {}
void ResourceName(void*, org_kde_plasma_window*, const char*) {}
const org_kde_plasma_window_listener kWindow{
    Title,          AppId,   State,    VirtualDesktop, ThemedIcon,  Unmapped,
    InitialState,   Parent,  Geometry, IconChanged,    Pid,         DesktopEntered,
    DesktopEntered, AppMenu, Activity, Activity,       ResourceName};

void ShowDesktop(void*, org_kde_plasma_window_management*, std::uint32_t) {}
void OldWindow(void*, org_kde_plasma_window_management*, std::uint32_t) {}
void Stacking(void*, org_kde_plasma_window_management*, wl_array*) {}
void StackingUuid(void*, org_kde_plasma_window_management*, const char*) {}
void WindowWithUuid(void* data, org_kde_plasma_window_management*, std::uint32_t, const char* uuid) {
    static_cast<PlasmaWindows*>(data)->OnWindow(uuid);
}
const org_kde_plasma_window_management_listener kManager{ShowDesktop, OldWindow, Stacking, StackingUuid,
                                                         WindowWithUuid};

// window_with_uuid and get_window_by_uuid came in version 13.
constexpr std::uint32_t kVersion = 16, kLeastVersion = 13;

}  // namespace

std::unique_ptr<PlasmaWindows> PlasmaWindows::Create(WaylandClient& client, std::string& error) {
    std::unique_ptr<PlasmaWindows> p(new PlasmaWindows(client));
    p->manager_ = static_cast<org_kde_plasma_window_management*>(
        client.Bind(org_kde_plasma_window_management_interface, kVersion));
    if (!p->manager_) {
        error = "KWin does not offer this program its window list (org_kde_plasma_window_management)";
        return nullptr;
    }
    if (org_kde_plasma_window_management_get_version(p->manager_) < kLeastVersion) {
        error = "KWin's window management is older than version 13";
        return nullptr;
    }
    org_kde_plasma_window_management_add_listener(p->manager_, &kManager, p.get());
    // The windows, then each one's initial state.
    if (!client.Roundtrip() || !client.Roundtrip()) {
        error = "the Wayland compositor closed the connection";
        return nullptr;
    }
    return p;
}

PlasmaWindows::~PlasmaWindows() {
    while (!windows_.empty()) Forget(*windows_.front());
    if (manager_) org_kde_plasma_window_management_destroy(manager_);
    client_.Flush();
}

const PlasmaWindows::Window& PlasmaWindows::Of(const Toplevel& t) {
    return *static_cast<const Window*>(t.native);
}

void PlasmaWindows::OnWindow(const char* uuid) {
    auto w = std::make_unique<Window>();
    w->owner = this;
    w->uuid = uuid;
    w->proxy = org_kde_plasma_window_management_get_window_by_uuid(manager_, uuid);
    org_kde_plasma_window_add_listener(w->proxy, &kWindow, w.get());
    windows_.push_back(std::move(w));
}

Toplevel* PlasmaWindows::ToplevelOf(Window& w) {
    return client_.Toplevels().FindNative(&w);
}

void PlasmaWindows::Sync(Window& w) {
    if (w.initial || w.unmapped) return;
    // What KWin keeps out of both the task bar and the window switcher (the desktop, panels) is no
    // program's window to a script; a window that stops being kept out is listed anew.
    Toplevel* t = ToplevelOf(w);
    if ((w.flags & kSkipTaskbar) && (w.flags & kSkipSwitcher)) {
        if (t) client_.Toplevels().Remove(*t);
        return;
    }
    if (!t) t = &client_.Toplevels().Add(&w);
    Toplevel::Pending& p = t->pending;
    p.title = w.title;
    p.appId = w.appId;
    p.activated = (w.flags & kActive) != 0;
    p.minimized = (w.flags & kMinimized) != 0;
    p.maximized = (w.flags & kMaximized) != 0;
    p.fullscreen = (w.flags & kFullscreen) != 0;
    p.titleSet = p.appIdSet = p.statesSet = true;
    client_.Toplevels().Done(*t);
}

void PlasmaWindows::OnInitialState(Window& w) {
    // A window unmapped before its description came is gone already.
    if (w.unmapped) return Forget(w);
    w.initial = false;
    Sync(w);
}

void PlasmaWindows::OnUnmapped(Window& w) {
    if (Toplevel* t = ToplevelOf(w)) client_.Toplevels().Remove(*t);
    w.unmapped = true;
    if (!w.initial) Forget(w);  // else at its initial state, which still comes to this proxy
}

void PlasmaWindows::Forget(Window& w) {
    if (Toplevel* t = ToplevelOf(w)) client_.Toplevels().Remove(*t);
    org_kde_plasma_window_destroy(w.proxy);
    std::erase_if(windows_, [&w](const std::unique_ptr<Window>& p) { return p.get() == &w; });
}

void PlasmaWindows::SetState(const Toplevel& t, std::uint32_t mask, std::uint32_t state) {
    org_kde_plasma_window_set_state(Of(t).proxy, mask, state);
    client_.Flush();
}

void PlasmaWindows::Close(const Toplevel& t) {
    org_kde_plasma_window_close(Of(t).proxy);
    client_.Flush();
}

}  // namespace qv
