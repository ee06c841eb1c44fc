// CompositorWindows: what the Wayland desktop asks of a compositor family for other programs'
// windows: the adapter fills the client's toplevel list (toplevel_list.h) from the family's own
// source and acts on the windows in it: activating and closing them, their rectangles, their
// placement, putting them away and back, their processes. Each family has its adapter;
// ProbeWindows finds the one the running compositor answers to, from what it shows (its IPC
// socket, its globals, its name on the session bus), never from its name alone.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/window_types.h"

namespace qv {

struct Toplevel;
class WaylandClient;

class CompositorWindows {
  public:
    virtual ~CompositorWindows() = default;
    // The family's name for messages ("sway").
    virtual const char* Name() const = 0;
    // Asks for the window to get the focus, and for it to close (it may ask its user first).
    virtual void Activate(const Toplevel& t) = 0;
    virtual void Close(const Toplevel& t) = 0;
    // The outer rectangle (decorations included) in layout pixels; nullopt when unknown.
    virtual std::optional<Rect> OuterRect(const Toplevel& t) = 0;
    // Gives the window this outer rectangle; false with the compositor's refusal in error.
    virtual bool Place(const Toplevel& t, const Rect& outer, std::string& error) = 0;
    // Without a title bar or frame of the compositor's (the window draws its own border).
    virtual bool Undecorate(const Toplevel& t) = 0;
    // Minimized: put away where the user can take it back (sway: the scratchpad).
    virtual bool PutAway(const Toplevel& t) = 0;
    virtual bool IsPutAway(const Toplevel& t) = 0;
    // Back on the screen as a normal window: out of the place it was put away in, not maximized.
    virtual bool BringBack(const Toplevel& t) = 0;
    // As large as the work area allows (sway: fullscreen).
    virtual bool Maximize(const Toplevel& t) = 0;
    // Marked as asking for the user's attention, or no longer (sway: urgent).
    virtual bool MarkUrgent(const Toplevel& t, bool urgent) = 0;
    // The process that shows the window; 0 when unknown.
    virtual std::uint32_t Pid(const Toplevel& t) = 0;
    // A family whose events come from outside the Wayland connection: the descriptor to wait on
    // beside it (-1: none), and the reading of what came there, without waiting.
    virtual int EventFd() const { return -1; }
    virtual void DispatchEvents() {}
};

// What a family's probe found: not its compositor (found false); its compositor, with the adapter;
// or its compositor, lacking what the adapter needs (a permission, an extension), said in problem
// with what to install.
struct FamilyProbe {
    bool found = false;
    std::unique_ptr<CompositorWindows> windows;
    std::string problem;
};

// The adapter of the running compositor, each family tried in turn; nullptr, with what is missing
// in error, when no family this program knows answers or the one that does lacks something.
std::unique_ptr<CompositorWindows> ProbeWindows(WaylandClient& client, std::string& error);

}  // namespace qv
