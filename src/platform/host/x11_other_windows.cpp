// Other programs' windows on the X11 desktop (see x11_other_windows.h). Titles cross between the
// X server's UTF-8 and the program's ANSI here, and nowhere else.
#include "platform/host/x11_other_windows.h"

#include <algorithm>

#include "dos/ansi_unicode.h"

namespace qv {

X11OtherWindows::X11OtherWindows(X11Connection& x, X11HandleTable& handles, Accessibility& accessibility,
                                 std::function<Hwnd(XWindowId)> handleOfX)
    : x_(x), handles_(handles), accessibility_(accessibility), handleOfX_(std::move(handleOfX)) {}

bool X11OtherWindows::Exists(Hwnd h) const {
    return h == X11HandleTable::kDesktopWindow || x_.Exists(handles_.XWindowOf(h));
}

std::optional<Hwnd> X11OtherWindows::Related(Hwnd h, std::uint16_t relation) const {
    const XWindowId xid = handles_.XWindowOf(h);
    if (relation == GW_OWNER) return x_.Exists(xid) ? handleOfX_(x_.TransientFor(xid)) : 0;
    if (relation == GW_CHILD) return 0;
    return std::nullopt;
}

bool X11OtherWindows::Text(Hwnd h, std::string& ansi) const {
    std::string utf8;
    if (!x_.TitleUtf8(handles_.XWindowOf(h), utf8)) return false;
    ansi = Utf8ToAnsi(utf8);
    return true;
}

bool X11OtherWindows::SetText(Hwnd h, std::string_view ansi) {
    return x_.SetTitleUtf8(handles_.XWindowOf(h), AnsiToUtf8(ansi));
}

std::string X11OtherWindows::ClassName(Hwnd h) const {
    return Utf8ToAnsi(x_.ClassName(handles_.XWindowOf(h)));
}

bool X11OtherWindows::GetRect(Hwnd h, Rect& out) const {
    if (h == X11HandleTable::kDesktopWindow) {
        out = Rect{0, 0, static_cast<std::int16_t>(x_.ScreenWidth()),
                   static_cast<std::int16_t>(x_.ScreenHeight())};
        return true;
    }
    const XWindowId xid = handles_.XWindowOf(h);
    return x_.HiddenAt(xid, out) || x_.OuterRect(xid, out);
}

bool X11OtherWindows::Move(Hwnd h, const Rect& target) {
    const XWindowId xid = handles_.XWindowOf(h);
    refused_ = false;
    if (Rect where; x_.HiddenAt(xid, where)) {
        x_.MarkHidden(xid, &target);  // placed there when it is shown again
        return true;
    }
    if (!x_.Exists(xid)) return false;
    refused_ = !Place(xid, target);
    return true;
}

bool X11OtherWindows::Place(XWindowId xid, const Rect& target) {
    Rect before;
    if (!x_.OuterRect(xid, before)) return false;
    if (before == target) return true;
    const unsigned changes = x_.Changes(xid);
    x_.MoveResize(xid, target);
    // The window manager may adjust the request (a minimum size, resize increments, the screen's
    // edge): the first change it makes is its answer, taken as soon as it stops changing the
    // window. A manager that changes nothing within the bound refused.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
    const auto left = [&] {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                .count());
    };
    bool answered = false;
    unsigned seen = changes;
    while (left() > 0 && x_.WaitUntil([&] { return x_.Changes(xid) != seen; },
                                      answered ? std::min(kAnswerQuietMs, left()) : left())) {
        seen = x_.Changes(xid);
        Rect now;
        if (!x_.OuterRect(xid, now)) return false;
        if (now == target) return true;
        answered = answered || now != before;
    }
    return answered;
}

bool X11OtherWindows::Visible(Hwnd h) const {
    if (h == X11HandleTable::kDesktopWindow) return true;
    const XWindowId xid = handles_.XWindowOf(h);
    if (Rect where; x_.HiddenAt(xid, where)) return false;
    return x_.State(xid).managed;
}

bool X11OtherWindows::Iconic(Hwnd h) const {
    return x_.State(handles_.XWindowOf(h)).iconic;
}

bool X11OtherWindows::Zoomed(Hwnd h) const {
    return x_.State(handles_.XWindowOf(h)).maximized;
}

void X11OtherWindows::Activate(Hwnd h) {
    const XWindowId xid = handles_.XWindowOf(h);
    refused_ = false;
    Rect where;
    if (!x_.Exists(xid) || x_.HiddenAt(xid, where)) return;
    refused_ = !ActivateOther(xid);
    refusedActivation_ = refused_ ? h : 0;
}

bool X11OtherWindows::ActivateOther(XWindowId xid) {
    x_.Activate(xid);
    // Active as the window manager names it and with the input focus; the stacking order is not
    // waited for (some managers never raise a window they activate).
    return x_.WaitUntil([&] { return x_.ActiveWindow() == xid && x_.HasFocus(xid); }, kSettleMs);
}

bool X11OtherWindows::Flash(Hwnd h, bool invert, bool wasActive) {
    const XWindowId xid = handles_.XWindowOf(h);
    if (!x_.Exists(xid)) return false;
    x_.SetDemandsAttention(xid, invert && !wasActive);
    return wasActive;
}

bool X11OtherWindows::ActOn(XWindowId xid, std::uint16_t msg, std::uint16_t wParam) {
    if (!x_.Exists(xid)) return false;
    const std::uint16_t command = msg == WM_SYSCOMMAND ? static_cast<std::uint16_t>(wParam & 0xFFF0) : 0;
    if (msg == WM_CLOSE || command == SC_CLOSE)
        x_.Close(xid);
    else if (command == SC_MINIMIZE)
        ShowOther(xid, SW_MINIMIZE);
    else if (command == SC_MAXIMIZE)
        ShowOther(xid, SW_SHOWMAXIMIZED);
    else if (command == SC_RESTORE)
        ShowOther(xid, SW_RESTORE);
    else
        return false;
    return true;
}

std::uint32_t X11OtherWindows::Send(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t) {
    // A menu command: the id of an item of that window's menu bar, read from the accessibility bus.
    if (msg == WM_COMMAND && accessibility_.Choose(h, wParam)) return 0;
    ActOn(handles_.XWindowOf(h), msg, wParam);
    return 0;
}

TaskId X11OtherWindows::Task(Hwnd h) const {
    const XWindowId xid = handles_.XWindowOf(h);
    if (!x_.Exists(xid)) return 0;
    // A client that gives no process id is a task of its own, named by its window.
    const std::uint32_t pid = x_.Pid(xid);
    const std::uint32_t key = pid != 0 ? pid : 0x80000000u | h;
    auto it = tasks_.find(key);
    if (it != tasks_.end()) return it->second;
    const auto task = static_cast<TaskId>(kFirstTask + tasks_.size());
    tasks_.emplace(key, task);
    return task;
}

}  // namespace qv
