// X11Desktop: the process behind a window, for a person inspecting the desktop: this program's
// own for its windows, the client's _NET_WM_PID for another program's.
#include <unistd.h>

#include "platform/host/x11_own_window.h"

namespace qv {

std::uint32_t X11Desktop::GetWindowProcessId(Hwnd hwnd) const {
    if (Own(hwnd)) return static_cast<std::uint32_t>(getpid());
    return x_->Pid(handles_.XWindowOf(hwnd));
}

}  // namespace qv
