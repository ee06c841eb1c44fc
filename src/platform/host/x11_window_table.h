// X11WindowTable: other programs' top-level windows as this program last heard of them. The root
// and every window looked at are watched (structure and property changes); an event marks what
// it changed as stale, and only stale facts are read again, all of one look's requests sent
// before the first reply is awaited. A look at an unchanged desktop costs no round trip.
// The stacking order is the X server's own: the root's children (the managers' frames), read
// once and kept from the root's structure events, order the manager's client list, which some
// managers leave stale (icewm and fluxbox do not reorder it when a window is raised) or do not
// publish at all (xfwm4 before its second window).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host/x11_atoms.h"
#include "platform/window_types.h"

struct _XDisplay;
union _XEvent;
struct xcb_connection_t;

namespace qv {

using XWindowId = unsigned long;  // an X window id; 0 is none

// How the window manager shows a client window.
struct XWindowState {
    bool managed = false;    // has WM_STATE Normal or Iconic: shown or minimized
    bool iconic = false;     // minimized
    bool maximized = false;  // maximized both ways
};

class X11WindowTable {
  public:
    struct Window {
        std::string title;  // UTF-8
        XWindowState state;
        Rect outer{};           // the frame's outer rectangle, X border included
        long extents[4] = {};   // the frame's left, right, top, bottom
        int border = 0;         // the client's own X border width
        std::uint32_t pid = 0;  // _NET_WM_PID; 0 when the client does not say
        XWindowId transientFor = 0;
        XWindowId frame = 0;      // its ancestor that is a child of the root (itself if none); 0: unknown
        bool hiddenByUs = false;  // HIDE withdrew it and it is still away
        Rect hiddenAt{};          // where it was then
        unsigned changes = 0;     // bumped by every event about it, for waits
        unsigned stale = ~0u;     // the facts to read again (kStale*)
    };

    X11WindowTable(_XDisplay* display, const X11Atoms& atoms);

    // Takes one event in; false when it says nothing about windows.
    bool Note(const _XEvent& event);

    // The managed client windows, topmost first.
    const std::vector<XWindowId>& ClientsTopFirst();
    XWindowId ActiveWindow();
    // A window as it is now (read at its first sight); nullptr when it does not exist.
    const Window* Find(XWindowId w);
    // Every window HIDE withdrew that is still away, in the order of their hiding.
    std::vector<XWindowId> HiddenByUs();
    // Marks what this program itself changed (a title it set), for the next look to read.
    void Touch(XWindowId w);
    // A property of ours on the window: hidden (where it was) or not; seen by later runs too.
    void MarkHidden(XWindowId w, const Rect* where);

    // Whether an EWMH window manager runs (read at start).
    bool HasWindowManager() const { return hasWindowManager_; }

  private:
    void ReadRoot();
    void Read(const std::vector<XWindowId>& windows);
    // The top-level ancestor of each client, a level of the tree at a time for all of them.
    void ReadFrames(const std::vector<XWindowId>& clients);
    // The root's child w now stands just above sibling `above` (0: at the bottom), or on top.
    void Restack(XWindowId w, XWindowId above, bool onTop);
    // The clients, topmost first by their frames' places in the server's order.
    void PutInServerOrder();
    void ReadAllHidden();
    std::vector<XWindowId> TopLevelsWithoutManager();
    XWindowId FocusedTopLevel();

    _XDisplay* display_;
    xcb_connection_t* c_;
    X11Atoms atoms_;
    XWindowId root_;
    bool hasWindowManager_ = false;
    bool rootStale_ = true;
    bool hiddenRead_ = false;
    std::vector<XWindowId> clients_;
    std::vector<XWindowId> stacking_;  // the root's children, bottom to top (once stackingRead_)
    bool stackingRead_ = false;
    bool orderStale_ = true;  // clients_ to be put in the server's order again
    XWindowId active_ = 0;
    std::unordered_map<XWindowId, Window> windows_;
    std::vector<XWindowId> gone_;  // destroyed windows whose entries go at the next look
};

}  // namespace qv
