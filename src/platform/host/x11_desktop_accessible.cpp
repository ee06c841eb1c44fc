// The X11 desktop's other programs' menus and controls, through the accessibility service: the
// window it is asked about goes to it with its process id and title (see accessibility.h).
#include "platform/host/x11_desktop.h"

namespace qv {

AccessibleWindow X11Desktop::AccessibleOf(Hwnd hwnd) const {
    AccessibleWindow window{hwnd, 0, {}};
    const XWindowId xid = handles_.XWindowOf(hwnd);
    window.pid = x_->Pid(xid);
    x_->TitleUtf8(xid, window.title);
    return window;
}

Hwnd X11Desktop::GetFocusedControl() const {
    const Hwnd active = GetActiveWindow();
    if (active == 0 || handles_.IsOwn(active)) return GetFocus();
    return accessibility_.FocusedControl(AccessibleOf(active));
}

Hmenu X11Desktop::GetMenu(Hwnd hwnd) const {
    if (hwnd == 0 || handles_.IsOwn(hwnd) || !x_->Exists(handles_.XWindowOf(hwnd))) return 0;
    return accessibility_.MenuBar(AccessibleOf(hwnd));
}

}  // namespace qv
