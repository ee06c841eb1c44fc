// GnomeWindows: GNOME Shell's adapter. GNOME's compositor tells a client nothing of other
// programs' windows: the toplevel list is the shell extension's (gnome_shell_extension.h), kept
// from its signal, and every action on a window is asked of the extension by the window's id.
// The extension's rectangles are the windows' frames, as the user sees them.
#pragma once

#include <map>
#include <memory>

#include "platform/wayland/compositor_windows.h"
#include "platform/wayland/gnome_shell_extension.h"

namespace qv {

class GnomeWindows final : public CompositorWindows {
  public:
    GnomeWindows(WaylandClient& client, std::unique_ptr<GnomeShellExtension> shell);
    ~GnomeWindows() override;

    const char* Name() const override { return "gnome"; }
    void Activate(const Toplevel& t) override;
    void Close(const Toplevel& t) override;
    std::optional<Rect> OuterRect(const Toplevel& t) override;
    bool Place(const Toplevel& t, const Rect& outer, std::string& error) override;
    // The shell lets no one take a window's frame away.
    bool Undecorate(const Toplevel&) override { return false; }
    bool PutAway(const Toplevel& t) override;
    bool IsPutAway(const Toplevel& t) override;
    bool BringBack(const Toplevel& t) override;
    bool Maximize(const Toplevel& t) override;
    bool MarkUrgent(const Toplevel& t, bool urgent) override;
    std::uint32_t Pid(const Toplevel& t) override;

    // Brings the toplevel list in line with the extension's list.
    void Sync(const std::vector<GnomeWindow>& windows);

  private:
    const GnomeWindow* Of(const Toplevel& t) const;
    bool Act(const char* method, const Toplevel& t);

    WaylandClient& client_;
    std::unique_ptr<GnomeShellExtension> shell_;
    // The toplevels' native references: the last description of each window, by its shell id.
    std::map<std::uint64_t, std::unique_ptr<GnomeWindow>> windows_;
};

// GNOME is the compositor whose shell owns org.gnome.Shell on the session bus; without Quorvale's
// extension it is found but cannot be driven.
FamilyProbe ProbeGnome(WaylandClient& client);

}  // namespace qv
