// GNOME Shell's windows through the shell extension (see gnome_windows.h).
#include "platform/wayland/gnome_windows.h"

#include "platform/wayland/wayland_client.h"

namespace qv {

// Mirrors the extension's window list into the client's toplevel list and sends window actions
// back to the extension by id. The probe separates three outcomes: no GNOME Shell, a shell that
// cannot be driven (found, with a problem text), and a working adapter filled by a first Sync.
// After that each WindowsChanged signal runs Sync with the whole list. Toplevels hold raw pointers
// to the records in windows_, so a record must outlive its toplevel. Questions about state are
// answered from the last synced record, while actions make a blocking call.
FamilyProbe ProbeGnome(WaylandClient& client) {
    FamilyProbe probe;
    probe.found = SessionBusHasName("org.gnome.Shell");
    if (!probe.found) return probe;
    std::unique_ptr<GnomeShellExtension> shell = GnomeShellExtension::Connect(probe.problem);
    if (!shell) return probe;
    std::optional<std::vector<GnomeWindow>> windows = shell->Windows();
    if (!windows) {
        probe.problem =
            "Quorvale's GNOME Shell extension does not answer for the windows: " + GnomeExtensionMissing();
        return probe;
    }
    auto adapter = std::make_unique<GnomeWindows>(client, std::move(shell));
    adapter->Sync(*windows);
    probe.windows = std::move(adapter);
    return probe;
}

GnomeWindows::GnomeWindows(WaylandClient& client, std::unique_ptr<GnomeShellExtension> shell)
    : client_(client), shell_(std::move(shell)) {
    // The callback holds a bare this. That works because the adapter owns shell_, whose destructor
    // ends the subscription.
    shell_->OnWindowsChanged([this](std::vector<GnomeWindow> windows) { Sync(windows); });
}

GnomeWindows::~GnomeWindows() {
    // The list's toplevels point at the records about to go.
    ToplevelList& list = client_.Toplevels();
    for (const auto& [id, w] : windows_)
        if (Toplevel* t = list.FindNative(w.get())) list.Remove(*t);
}

// Takes the full list, not a difference. Known windows are moved from windows_ to kept as they are
// met, so whatever remains in windows_ at the end has closed.
void GnomeWindows::Sync(const std::vector<GnomeWindow>& windows) {
    ToplevelList& list = client_.Toplevels();
    std::map<std::uint64_t, std::unique_ptr<GnomeWindow>> kept;
    for (const GnomeWindow& w : windows) {
        auto it = windows_.find(w.id);
        // The old record is reused so that its address stays the same; FindNative looks toplevels
        // up by that pointer, and a new record would make a known window appear as a new one.
        std::unique_ptr<GnomeWindow> record =
            it != windows_.end() ? std::move(it->second) : std::make_unique<GnomeWindow>();
        if (it != windows_.end()) windows_.erase(it);
        *record = w;
        Toplevel* t = list.FindNative(record.get());
        if (!t) t = &list.Add(record.get());
        Toplevel::Pending& p = t->pending;
        p.title = w.title;
        p.appId = w.wmClass;
        p.activated = (w.states & kGnomeFocused) != 0;
        p.maximized = (w.states & kGnomeMaximized) != 0;
        p.minimized = (w.states & kGnomeMinimized) != 0;
        p.fullscreen = (w.states & kGnomeFullscreen) != 0;
        // Each description is complete, so all fields are marked as set, even those that did not
        // change.
        p.titleSet = p.appIdSet = p.statesSet = true;
        list.Done(*t);
        kept.emplace(w.id, std::move(record));
    }
    // This has to run before windows_ is replaced, since the assignment frees the records that
    // these toplevels still point to.
    for (const auto& [id, gone] : windows_)
        if (Toplevel* t = list.FindNative(gone.get())) list.Remove(*t);
    windows_ = std::move(kept);
}

const GnomeWindow* GnomeWindows::Of(const Toplevel& t) const {
    // Only this adapter's records are in the list, and each lives as long as its toplevel.
    return static_cast<const GnomeWindow*>(t.native);
}

bool GnomeWindows::Act(const char* method, const Toplevel& t) {
    const GnomeWindow* w = Of(t);
    return w && shell_->Act(method, w->id);
}

void GnomeWindows::Activate(const Toplevel& t) {
    Act("Activate", t);
}

void GnomeWindows::Close(const Toplevel& t) {
    Act("Close", t);
}

// Turns position and size into edges: x 100 with width 800 gives left 100 and right 900. The sum
// is made in int and narrowed to 16 bits afterwards. The numbers come from the last Sync, so a
// Place shows here only after the next list arrives.
std::optional<Rect> GnomeWindows::OuterRect(const Toplevel& t) {
    const GnomeWindow* w = Of(t);
    if (!w) return std::nullopt;
    auto at = [](int v) { return static_cast<std::int16_t>(v); };
    return Rect{at(w->x), at(w->y), at(w->x + w->width), at(w->y + w->height)};
}

// The reverse of OuterRect: edges go back to position and size. error is written only on failure.
bool GnomeWindows::Place(const Toplevel& t, const Rect& outer, std::string& error) {
    const GnomeWindow* w = Of(t);
    if (w && shell_->MoveResize(w->id, outer.left, outer.top, outer.Width(), outer.Height())) return true;
    error = "the shell extension does not move the window (it is gone, or the extension does not answer)";
    return false;
}

bool GnomeWindows::PutAway(const Toplevel& t) {
    return Act("Minimize", t);
}

bool GnomeWindows::IsPutAway(const Toplevel& t) {
    const GnomeWindow* w = Of(t);
    return w && (w->states & kGnomeMinimized) != 0;
}

bool GnomeWindows::BringBack(const Toplevel& t) {
    // A minimized window comes back as it was before (maximized, if it was); a shown one is made
    // normal.
    const GnomeWindow* w = Of(t);
    if (!w) return false;
    // With states 6 (maximized 2 plus minimized 4) the minimized bit wins and the window is
    // unminimized; with states 2 it is unmaximized.
    return Act((w->states & kGnomeMinimized) ? "Unminimize" : "Unmaximize", t);
}

bool GnomeWindows::Maximize(const Toplevel& t) {
    return Act("Maximize", t);
}

bool GnomeWindows::MarkUrgent(const Toplevel& t, bool urgent) {
    const GnomeWindow* w = Of(t);
    return w && shell_->SetUrgent(w->id, urgent);
}

std::uint32_t GnomeWindows::Pid(const Toplevel& t) {
    const GnomeWindow* w = Of(t);
    // 0 stands for an unknown process, both for a toplevel without a record and for a window whose
    // description gave no pid.
    return w ? w->pid : 0;
}

}  // namespace qv
