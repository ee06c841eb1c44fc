// The probe for the compositor family (see compositor_windows.h).
#include "platform/wayland/compositor_windows.h"

#include "platform/wayland/gnome_windows.h"
#include "platform/wayland/kwin_windows.h"
#include "platform/wayland/sway_windows.h"
#include "platform/wayland/wayland_client.h"

namespace qv {

std::unique_ptr<CompositorWindows> ProbeWindows(WaylandClient& client, std::string& error) {
    for (FamilyProbe (*probe)(WaylandClient&) : {ProbeSway, ProbeKwin, ProbeGnome}) {
        FamilyProbe found = probe(client);
        if (!found.found) continue;
        if (!found.windows) error = found.problem;
        return std::move(found.windows);
    }
    // No family answers: what each would have shown is named.
    error =
        "this compositor is not supported yet: it lists no other programs' windows (no "
        "zwlr_foreign_toplevel_manager_v1, no org_kde_plasma_window_management, no org.kde.KWin or "
        "org.gnome.Shell on the session bus)";
    return nullptr;
}

}  // namespace qv
