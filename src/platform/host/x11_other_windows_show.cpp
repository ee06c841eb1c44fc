// ShowWindow of another program's window on the X11 desktop: asked of the window manager
// (iconify, maximize, activate), and HIDE withdraws it, marking on the window itself where it was,
// so that showing it again (in this run or a later one) puts it back. A change the manager does
// not carry out within kSettleMs is refused (Refused()).
#include "platform/host/x11_other_windows.h"

namespace qv {

void X11OtherWindows::Show(Hwnd h, std::uint16_t cmd) {
    refused_ = false;
    const XWindowId xid = handles_.XWindowOf(h);
    if (x_.Exists(xid)) refused_ = !ShowOther(xid, cmd);
}

bool X11OtherWindows::Unhide(XWindowId xid) {
    Rect where;
    if (!x_.HiddenAt(xid, where)) return true;
    x_.MarkHidden(xid, nullptr);
    x_.Map(xid);
    if (!x_.WaitUntil([&] { return x_.State(xid).managed; }, kSettleMs)) return false;
    // The manager places a window it maps anew by its own rules, and the place it chose may
    // not have been read yet: the window is asked back where it was whatever it reads now.
    x_.MoveResize(xid, where);
    x_.WaitUntil(
        [&] {
            Rect now;
            return x_.OuterRect(xid, now) && now == where;
        },
        kSettleMs);
    return true;
}

bool X11OtherWindows::AwaitState(XWindowId xid, bool maximized, bool iconic) {
    // The state is a property and the new place a configure event: both are waited for.
    Rect before;
    x_.OuterRect(xid, before);
    const XWindowState was = x_.State(xid);
    const bool moves = was.maximized != maximized && !iconic;
    const bool changed = x_.WaitUntil(
        [&] {
            const XWindowState s = x_.State(xid);
            Rect now;
            return s.maximized == maximized && s.iconic == iconic &&
                   (!moves || (x_.OuterRect(xid, now) && now != before));
        },
        kSettleMs);
    // A manager may reach the new place in steps (the frame first, then the size): the place is
    // what it holds once it has been quiet a moment, not the first step.
    if (changed && moves) AwaitQuiet(xid);
    return changed;
}

void X11OtherWindows::AwaitQuiet(XWindowId xid) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
    for (unsigned seen = x_.Changes(xid); std::chrono::steady_clock::now() < until;) {
        if (!x_.WaitUntil([&] { return x_.Changes(xid) != seen; }, kAnswerQuietMs)) return;
        seen = x_.Changes(xid);
    }
}

bool X11OtherWindows::ShowOther(XWindowId xid, std::uint16_t cmd) {
    if (cmd == SW_HIDE) {
        Rect where;
        if (x_.HiddenAt(xid, where)) return true;
        if (!x_.OuterRect(xid, where)) return false;
        x_.MarkHidden(xid, &where);
        x_.Withdraw(xid);
        return x_.WaitUntil([&] { return !x_.State(xid).managed; }, kSettleMs);
    }
    if (!Unhide(xid)) return false;
    switch (cmd) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            x_.Iconify(xid);
            return AwaitState(xid, x_.State(xid).maximized, true);
        case SW_SHOWMAXIMIZED:
            x_.SetMaximized(xid, true);
            x_.Activate(xid);
            return AwaitState(xid, true, false);
        case SW_RESTORE:
            // A minimized window comes back as it was (maximized or not); a maximized one is
            // made normal.
            if (x_.State(xid).iconic) {
                const bool maximized = x_.State(xid).maximized;
                x_.Activate(xid);
                return AwaitState(xid, maximized, false);
            }
            x_.SetMaximized(xid, false);
            return AwaitState(xid, false, false);
        case SW_SHOWNORMAL:
            x_.SetMaximized(xid, false);
            x_.Activate(xid);
            return AwaitState(xid, false, false);
        case SW_SHOW:
            return ActivateOther(xid);
        default:  // SW_SHOWNA, SW_SHOWNOACTIVATE: shown, nothing more
            return true;
    }
}

}  // namespace qv
