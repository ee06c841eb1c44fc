// The X11 desktop's one table of 16-bit window handles, for both kinds of windows it serves:
// the program's own (kept in process) and other programs' (X window ids). A handle is never
// given again within a run, so a handle a script holds never comes to name another window.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/host/x11_connection.h"
#include "platform/window_types.h"

namespace qv {

class X11HandleTable {
  public:
    static constexpr Hwnd kDesktopWindow = 0x0010;
    static constexpr Hwnd kFirstHandle = 0x0100;

    // The handle of an X window, given at its first sight; 0 once the table is full.
    Hwnd ForXWindow(XWindowId w);
    // A handle for one of the program's own windows; 0 once the table is full.
    Hwnd ForOwnWindow();
    // The X window a handle names; 0 for an own window, the desktop or an unknown handle.
    XWindowId XWindowOf(Hwnd h) const;
    bool IsOwn(Hwnd h) const;

  private:
    struct Entry {
        XWindowId xid;  // 0: an own window
    };
    Hwnd Allocate(XWindowId xid);
    const Entry* Find(Hwnd h) const;

    std::vector<Entry> entries_;  // entries_[h - kFirstHandle]
    std::unordered_map<XWindowId, Hwnd> byXWindow_;
};

}  // namespace qv
