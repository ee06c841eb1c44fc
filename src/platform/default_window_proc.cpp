// The default window procedure's actions and the sibling walk (see default_window_proc.h).
#include "platform/default_window_proc.h"

#include <algorithm>

namespace qv {

// Only WM_GETTEXTLENGTH gives a result other than 0; a message with no case here has no effect and
// also answers 0.
std::uint32_t StandardWindowProc(Desktop& desktop, Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                 const std::function<void(Hwnd, std::uint16_t)>& callProc) {
    switch (msg) {
        case WM_SYSCOMMAND:
            // The low four bits of a system command are not part of its code, so they are masked
            // off before comparing: 0xF063 counts as 0xF060.
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    // Going through the window's own procedure lets it act on WM_CLOSE or keep the
                    // window open; the window is destroyed here only if that message comes back to
                    // this function.
                    callProc(hwnd, WM_CLOSE);
                    break;
                case SC_MINIMIZE:
                    desktop.ShowWindow(hwnd, SW_MINIMIZE);
                    break;
                case SC_MAXIMIZE:
                    desktop.ShowWindow(hwnd, SW_SHOWMAXIMIZED);
                    break;
                case SC_RESTORE:
                    desktop.ShowWindow(hwnd, SW_RESTORE);
                    break;
                default:
                    break;
            }
            return 0;
        case WM_CLOSE:
            desktop.DestroyWindow(hwnd);
            return 0;
        case WM_GETTEXTLENGTH:
            return static_cast<std::uint32_t>(desktop.GetWindowTextLength(hwnd));
        default:
            return 0;
    }
}

Hwnd SiblingOf(const std::vector<Hwnd>& siblings, Hwnd hwnd, std::uint16_t relation) {
    const auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    // Must come before the switch: front and back need a non-empty list, and next and prev a valid
    // position.
    if (it == siblings.end()) return 0;
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            // The walk does not wrap: in {5, 7, 9} the next after 7 is 9, and after 9 it is 0.
            return std::next(it) == siblings.end() ? 0 : *std::next(it);
        case GW_HWNDPREV:
            return it == siblings.begin() ? 0 : *std::prev(it);
        default:
            return 0;
    }
}

}  // namespace qv
