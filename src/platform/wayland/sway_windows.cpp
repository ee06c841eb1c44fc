// sway's windows through its IPC (see sway_windows.h), and the probe for the wlroots family.
#include "platform/wayland/sway_windows.h"

#include <vector>

#include "platform/wayland/wayland_client.h"

namespace qv {

// Drives sway by pairing each toplevel of the Wayland list with a container of sway's tree.
// Container finds the pair, Run addresses commands to it by con_id, and most operations are a Run
// with a fixed command text. Nothing is cached: each lookup reads the tree anew. The probe sets
// found from the Wayland global alone, and hands out an adapter only once the IPC has connected
// and answered a first tree request.
FamilyProbe ProbeSway(WaylandClient& client) {
    FamilyProbe probe;
    probe.found = client.HasGlobal("zwlr_foreign_toplevel_manager_v1");
    if (!probe.found) return probe;
    std::unique_ptr<WlrToplevels> toplevels = WlrToplevels::Create(client, probe.problem);
    if (!toplevels) return probe;
    std::string why;
    if (std::unique_ptr<SwayIpc> ipc = SwayIpc::Connect(why)) {
        if (ipc->Windows()) {
            probe.windows = std::make_unique<SwayWindows>(client, std::move(toplevels), std::move(ipc));
            return probe;
        }
    }
    probe.problem = "no way to place windows on this wlroots compositor: sway's IPC: " + why;
    return probe;
}

std::optional<SwayWindow> SwayWindows::Container(const Toplevel& t) {
    // Which of the toplevels with this app_id and title t is, in the order they were announced.
    std::size_t nth = 0;
    // The comparison is by address, so t must be the list's own object and not a copy. If two
    // earlier toplevels share its app_id and title, nth ends at 2.
    for (const auto& other : client_.Toplevels().All()) {
        if (other.get() == &t) break;
        if (other->appId == t.appId && other->title == t.title) ++nth;
    }
    std::optional<std::vector<SwayWindow>> windows = ipc_->Windows();
    if (!windows) return std::nullopt;
    // nth goes down only on a match, as && stops before it otherwise: starting at 2, two matches
    // are passed over and the third is returned.
    for (const SwayWindow& w : *windows)
        if (w.appId == t.appId && w.name == t.title && nth-- == 0) return w;
    return std::nullopt;
}

bool SwayWindows::Run(const Toplevel& t, const std::string& commands, std::string& error) {
    const std::optional<SwayWindow> w = Container(t);
    if (!w) {
        error = "sway has no container for the window";
        return false;
    }
    // For container 12 and "border none" this sends "[con_id=12] border none"; commands joined by
    // commas keep the same criteria.
    return ipc_->Command("[con_id=" + std::to_string(w->conId) + "] " + commands, error);
}

std::optional<Rect> SwayWindows::OuterRect(const Toplevel& t) {
    const std::optional<SwayWindow> w = Container(t);
    if (!w) return std::nullopt;
    // The sums are made in int first, then each edge is narrowed to 16 bits: x 10 and width 300
    // give a right edge of 310.
    auto at = [](int v) { return static_cast<std::int16_t>(v); };
    return Rect{at(w->x), at(w->y), at(w->x + w->width), at(w->y + w->height)};
}

bool SwayWindows::Place(const Toplevel& t, const Rect& outer, std::string& error) {
    // Only a floating window has a place of its own; the size comes first, since sway centres a
    // window it resizes. Both take the outer rectangle, the title bar included.
    return Run(t,
               "floating enable, resize set " + std::to_string(outer.Width()) + " " +
                   std::to_string(outer.Height()) + ", move position " + std::to_string(outer.left) + " " +
                   std::to_string(outer.top),
               error);
}

bool SwayWindows::Undecorate(const Toplevel& t) {
    std::string error;
    return Run(t, "border none", error);
}

bool SwayWindows::PutAway(const Toplevel& t) {
    std::string error;
    return Run(t, "move scratchpad", error);
}

bool SwayWindows::IsPutAway(const Toplevel& t) {
    const std::optional<SwayWindow> w = Container(t);
    // A window without a container counts as not put away.
    return w && w->scratchpad;
}

bool SwayWindows::BringBack(const Toplevel& t) {
    const std::optional<SwayWindow> w = Container(t);
    if (!w) return false;
    std::string error;
    // A window in the scratchpad is only shown; fullscreen is ended just for one that is not
    // there, and a window in neither state needs no command and succeeds.
    if (w->scratchpad) return Run(t, "scratchpad show", error);
    return !w->fullscreen || Run(t, "fullscreen disable", error);
}

bool SwayWindows::Maximize(const Toplevel& t) {
    std::string error;
    // A window in the scratchpad is shown first; if that fails, fullscreen is not tried.
    if (IsPutAway(t) && !Run(t, "scratchpad show", error)) return false;
    return Run(t, "fullscreen enable", error);
}

bool SwayWindows::MarkUrgent(const Toplevel& t, bool urgent) {
    std::string error;
    return Run(t, urgent ? "urgent enable" : "urgent disable", error);
}

std::uint32_t SwayWindows::Pid(const Toplevel& t) {
    const std::optional<SwayWindow> w = Container(t);
    // 0 stands for a window without a container.
    return w ? w->pid : 0;
}

}  // namespace qv
