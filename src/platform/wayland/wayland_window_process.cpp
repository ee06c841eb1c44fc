// WaylandDesktop: the process behind a window: this program's own for its windows, the
// compositor's answer for another program's.
#include <unistd.h>

#include "platform/wayland/wayland_own_window.h"

namespace qv {

std::uint32_t WaylandDesktop::GetWindowProcessId(Hwnd hwnd) const {
    if (Own(hwnd)) return static_cast<std::uint32_t>(getpid());
    const Toplevel* t = Other(hwnd);
    return t ? windows_->Pid(*t) : 0;
}

}  // namespace qv
