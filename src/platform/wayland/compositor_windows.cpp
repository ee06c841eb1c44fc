// The probe for the compositor family (see compositor_windows.h).
#include "platform/wayland/compositor_windows.h"

#include "platform/wayland/gnome_windows.h"
#include "platform/wayland/sway_windows.h"
#include "platform/wayland/wayland_client.h"

namespace qv {

std::unique_ptr<CompositorWindows> ProbeWindows(WaylandClient& client, std::string& error) {
    for (FamilyProbe (*probe)(WaylandClient&) : {ProbeSway, ProbeGnome}) {
        FamilyProbe found = probe(client);
        if (!found.found) continue;
        if (!found.windows) error = found.problem;
        return std::move(found.windows);
    }
    // The families still to come are named by what they advertise instead.
    error = "the compositor lists no other programs' windows (no zwlr_foreign_toplevel_manager_v1)";
    if (client.HasGlobal("org_kde_plasma_window_management"))
        error += "; it offers KDE Plasma's window management, which this version cannot use yet";
    return nullptr;
}

}  // namespace qv
