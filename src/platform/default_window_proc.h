// What the default window procedure does, the same on every desktop: the system commands
// (close, minimize, maximize, restore), WM_CLOSE destroying the window, and the title's length.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/desktop.h"

namespace qv {

// callProc hands a message to the window's own procedure (WM_CLOSE for SC_CLOSE), as the
// desktop does for its own windows.
std::uint32_t StandardWindowProc(Desktop& desktop, Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                 const std::function<void(Hwnd, std::uint16_t)>& callProc);

// The sibling of hwnd in siblings (in their order) that a GW_HWNDFIRST, LAST, NEXT or PREV walk
// reaches; 0 when there is none, or when hwnd is not among them.
Hwnd SiblingOf(const std::vector<Hwnd>& siblings, Hwnd hwnd, std::uint16_t relation);

}  // namespace qv
