// X11Desktop: the process behind a window, for a person inspecting the desktop: this program's
// own for its windows, the client's _NET_WM_PID for another program's.
#include "platform/host/x11_desktop.h"

namespace qv {

std::uint32_t X11Desktop::GetWindowProcessId(Hwnd hwnd) const {
    return KindOf(hwnd).ProcessId(hwnd);
}

}  // namespace qv
