// The Wayland desktop's other programs' menus and controls, through the accessibility service:
// the toplevel it is asked about goes to it with its process id and title (see accessibility.h).
#include "platform/wayland/wayland_desktop.h"

namespace qv {

AccessibleWindow WaylandDesktop::AccessibleOf(Hwnd hwnd) const {
    AccessibleWindow window{hwnd, 0, {}};
    if (const Toplevel* t = Other(hwnd)) {
        window.pid = windows_->Pid(*t);
        window.title = t->title;
    }
    return window;
}

Hwnd WaylandDesktop::GetFocusedControl() const {
    const Hwnd active = GetActiveWindow();
    if (active == 0 || Own(active) != nullptr) return GetFocus();
    return accessibility_.FocusedControl(AccessibleOf(active));
}

Hmenu WaylandDesktop::GetMenu(Hwnd hwnd) const {
    if (hwnd == 0 || Own(hwnd) != nullptr || Other(hwnd) == nullptr) return 0;
    return accessibility_.MenuBar(AccessibleOf(hwnd));
}

}  // namespace qv
