// ShowWindow on the X11 desktop: an own window's state changes here; another program's window is
// asked of the window manager (iconify, maximize, activate), and HIDE withdraws it, remembering
// where it was so that showing it again puts it back.
#include "platform/host/x11_own_window.h"

namespace qv {

bool X11Desktop::ShowWindow(Hwnd hwnd, std::uint16_t cmd) {
    const bool wasVisible = IsWindowVisible(hwnd);
    if (OwnWindow* w = Own(hwnd)) {
        ShowOwn(*w, cmd);
        return wasVisible;
    }
    const XWindowId xid = handles_.XWindowOf(hwnd);
    if (x_->Exists(xid)) ShowOther(hwnd, xid, cmd);
    return wasVisible;
}

void X11Desktop::Unhide(Hwnd hwnd, XWindowId xid) {
    auto hidden = hiddenByUs_.find(hwnd);
    if (hidden == hiddenByUs_.end()) return;
    const Rect where = hidden->second;
    hiddenByUs_.erase(hidden);
    x_->Map(xid);
    x_->WaitUntil([&] { return x_->State(xid).managed; }, kSettleMs);
    x_->MoveResize(xid, where);
    x_->WaitUntil(
        [&] {
            Rect now;
            return x_->OuterRect(xid, now) && now == where;
        },
        kSettleMs);
}

void X11Desktop::ShowOther(Hwnd hwnd, XWindowId xid, std::uint16_t cmd) {
    if (cmd == SW_HIDE) {
        if (hiddenByUs_.count(hwnd)) return;
        Rect where;
        if (!x_->OuterRect(xid, where)) return;
        hiddenByUs_[hwnd] = where;
        x_->Withdraw(xid);
        x_->WaitUntil([&] { return !x_->State(xid).managed; }, kSettleMs);
        return;
    }
    Unhide(hwnd, xid);
    switch (cmd) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            x_->Iconify(xid);
            x_->WaitUntil([&] { return x_->State(xid).iconic; }, kSettleMs);
            return;
        case SW_SHOWMAXIMIZED:
            x_->SetMaximized(xid, true);
            x_->Activate(xid);
            x_->WaitUntil(
                [&] {
                    XWindowState s = x_->State(xid);
                    return s.maximized && !s.iconic;
                },
                kSettleMs);
            return;
        case SW_RESTORE:
            // A minimized window comes back as it was (maximized or not); a maximized one is
            // made normal.
            if (x_->State(xid).iconic) {
                x_->Activate(xid);
                x_->WaitUntil([&] { return !x_->State(xid).iconic; }, kSettleMs);
                return;
            }
            x_->SetMaximized(xid, false);
            x_->WaitUntil([&] { return !x_->State(xid).maximized; }, kSettleMs);
            return;
        case SW_SHOWNORMAL:
            x_->SetMaximized(xid, false);
            x_->Activate(xid);
            x_->WaitUntil(
                [&] {
                    XWindowState s = x_->State(xid);
                    return !s.maximized && !s.iconic;
                },
                kSettleMs);
            return;
        case SW_SHOW:
            x_->Activate(xid);
            x_->WaitUntil([&] { return x_->ActiveWindow() == xid; }, kSettleMs);
            return;
        default:  // SW_SHOWNA, SW_SHOWNOACTIVATE: shown, nothing more
            return;
    }
}

}  // namespace qv
