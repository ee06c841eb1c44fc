// Window calls of the X11 desktop: each serves an own window from its kept state and another
// program's window through the X server (see x11_desktop.h). Titles cross between the X
// server's UTF-8 and the program's ANSI here, and nowhere else.
#include <algorithm>
#include <chrono>

#include "dos/ansi_unicode.h"
#include "platform/default_window_proc.h"
#include "platform/host/x11_own_window.h"
#include "platform/qt/qt_ansi.h"

namespace qv {

Hwnd X11Desktop::HandleOfX(XWindowId xid) const {
    if (xid == 0) return 0;
    if (const Hwnd own = OwnHandleOfX(xid); own != 0) return own;
    return handles_.ForXWindow(xid);
}

std::vector<Hwnd> X11Desktop::TopLevels() const {
    std::vector<Hwnd> order;
    for (XWindowId xid : x_->ClientsTopFirst())
        if (const Hwnd h = HandleOfX(xid); h != 0) order.push_back(h);
    // The windows the window manager does not list (own windows not shown, windows HIDE took
    // away) are still windows, below the listed ones.
    for (Hwnd h : ownTopLevels_)
        if (std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
    for (XWindowId xid : x_->HiddenByUs())
        if (const Hwnd h = HandleOfX(xid); h != 0 && std::find(order.begin(), order.end(), h) == order.end())
            order.push_back(h);
    return order;
}

bool X11Desktop::IsWindow(Hwnd hwnd) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.IsControl(hwnd);
    if (hwnd == X11HandleTable::kDesktopWindow || Own(hwnd)) return true;
    return x_->Exists(handles_.XWindowOf(hwnd));
}

Hwnd X11Desktop::GetWindow(Hwnd hwnd, std::uint16_t relation) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.Related(hwnd, relation);
    if (hwnd == X11HandleTable::kDesktopWindow) {
        if (relation == GW_CHILD) {  // a walk's first step
            lastOrder_ = TopLevels();
            return lastOrder_.empty() ? 0 : lastOrder_.front();
        }
        return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? hwnd : 0;
    }
    const OwnWindow* own = Own(hwnd);
    if (own && own->parent != 0) {
        if (relation == GW_CHILD) return own->children.empty() ? 0 : own->children.front();
        return SiblingOf(Own(own->parent)->children, hwnd, relation);
    }
    if (relation == GW_OWNER)
        return own ? own->owner
                   : (IsWindow(hwnd) ? HandleOfX(x_->TransientFor(handles_.XWindowOf(hwnd))) : 0);
    if (relation == GW_CHILD) return own && !own->children.empty() ? own->children.front() : 0;
    // A window that went since the walk reached it still leads on (NextInOrder).
    return NextInOrder(hwnd, relation);
}

Hwnd X11Desktop::NextInOrder(Hwnd hwnd, std::uint16_t relation) const {
    // A walk goes through the order as its first step saw it: a window that moves in the order
    // meanwhile (the run's own window as it hides) neither hides others from the walk nor comes
    // twice. Windows that went since are passed over; a walk from a window the last order lacks
    // starts from the order as it is now.
    const bool walking = relation == GW_HWNDNEXT || relation == GW_HWNDPREV;
    if (!walking || std::find(lastOrder_.begin(), lastOrder_.end(), hwnd) == lastOrder_.end())
        lastOrder_ = TopLevels();
    if (!walking) return SiblingOf(lastOrder_, hwnd, relation);
    const std::vector<Hwnd> now = TopLevels();
    const auto stillThere = [&](Hwnd h) { return std::find(now.begin(), now.end(), h) != now.end(); };
    auto it = std::find(lastOrder_.begin(), lastOrder_.end(), hwnd);
    if (it == lastOrder_.end()) return 0;
    if (relation == GW_HWNDNEXT) {
        const auto next = std::find_if(std::next(it), lastOrder_.end(), stillThere);
        return next == lastOrder_.end() ? 0 : *next;
    }
    const auto before = std::find_if(std::make_reverse_iterator(it), lastOrder_.rend(), stillThere);
    return before == lastOrder_.rend() ? 0 : *before;
}

Hwnd X11Desktop::GetParent(Hwnd hwnd) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.ParentOf(hwnd);
    if (const OwnWindow* w = Own(hwnd)) return w->parent != 0 ? w->parent : w->owner;
    return GetWindow(hwnd, GW_OWNER);
}

std::size_t X11Desktop::GetWindowText(Hwnd hwnd, Text& out, std::size_t maxChars) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.TextOf(hwnd, out, maxChars);
    out.clear();
    std::string ansi;
    if (const OwnWindow* w = Own(hwnd)) {
        ansi = w->text;
    } else {
        std::string utf8;
        if (!x_->TitleUtf8(handles_.XWindowOf(hwnd), utf8)) return 0;
        ansi = Utf8ToAnsi(utf8);
    }
    out.assign(std::string_view(ansi).substr(0, std::min(maxChars, Text::kCapacity)));
    return out.size();
}

std::size_t X11Desktop::GetWindowTextLength(Hwnd hwnd) const {
    if (Text text; Accessibility::IsControlHandle(hwnd))
        return accessibility_.TextOf(hwnd, text, Text::kCapacity);
    if (const OwnWindow* w = Own(hwnd)) return w->text.size();
    std::string utf8;
    if (!x_->TitleUtf8(handles_.XWindowOf(hwnd), utf8)) return 0;
    return Utf8ToAnsi(utf8).size();
}

bool X11Desktop::SetWindowText(Hwnd hwnd, std::string_view text) {
    if (OwnWindow* w = Own(hwnd)) {
        w->text = text;
        if (w->widget) w->widget->setWindowTitle(QStringOfAnsi(text));
        return true;
    }
    return x_->SetTitleUtf8(handles_.XWindowOf(hwnd), AnsiToUtf8(text));
}

std::size_t X11Desktop::GetClassName(Hwnd hwnd, Text& out, std::size_t maxChars) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.RoleOf(hwnd, out, maxChars);
    out.clear();
    if (const OwnWindow* w = Own(hwnd))
        out.assign(std::string_view(w->className).substr(0, maxChars));
    else
        out.assign(std::string_view(Utf8ToAnsi(x_->ClassName(handles_.XWindowOf(hwnd)))).substr(0, maxChars));
    return out.size();
}

std::uint16_t X11Desktop::GetDlgCtrlID(Hwnd hwnd) const {
    const OwnWindow* w = Own(hwnd);
    return w ? w->id : 0;
}

bool X11Desktop::GetWindowRect(Hwnd hwnd, Rect& out) const {
    if (const OwnWindow* w = Own(hwnd)) {
        out = w->rect;
        return true;
    }
    if (hwnd == X11HandleTable::kDesktopWindow) {
        out = Rect{0, 0, static_cast<std::int16_t>(x_->ScreenWidth()),
                   static_cast<std::int16_t>(x_->ScreenHeight())};
        return true;
    }
    const XWindowId xid = handles_.XWindowOf(hwnd);
    return x_->HiddenAt(xid, out) || x_->OuterRect(xid, out);
}

bool X11Desktop::MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool /*repaint*/) {
    const Rect target{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                      static_cast<std::int16_t>(x + width), static_cast<std::int16_t>(y + height)};
    if (OwnWindow* w = Own(hwnd)) {
        w->rect = target;
        if (w->widget) w->widget->setGeometry(x, y, std::max(1, width), std::max(1, height));
        return true;
    }
    const XWindowId xid = handles_.XWindowOf(hwnd);
    refused_ = false;
    if (Rect where; x_->HiddenAt(xid, where)) {
        x_->MarkHidden(xid, &target);  // placed there when it is shown again
        return true;
    }
    if (!x_->Exists(xid)) return false;
    refused_ = !PlaceOther(xid, target);
    return true;
}

bool X11Desktop::PlaceOther(XWindowId xid, const Rect& target) {
    Rect before;
    if (!x_->OuterRect(xid, before)) return false;
    if (before == target) return true;
    const unsigned changes = x_->Changes(xid);
    x_->MoveResize(xid, target);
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
    while (left() > 0 && x_->WaitUntil([&] { return x_->Changes(xid) != seen; },
                                       answered ? std::min(kAnswerQuietMs, left()) : left())) {
        seen = x_->Changes(xid);
        Rect now;
        if (!x_->OuterRect(xid, now)) return false;
        if (now == target) return true;
        answered = answered || now != before;
    }
    return answered;
}

bool X11Desktop::IsWindowVisible(Hwnd hwnd) const {
    if (const OwnWindow* w = Own(hwnd)) return w->visible && (w->parent == 0 || IsWindowVisible(w->parent));
    if (hwnd == X11HandleTable::kDesktopWindow) return true;
    const XWindowId xid = handles_.XWindowOf(hwnd);
    if (Rect where; x_->HiddenAt(xid, where)) return false;
    return x_->State(xid).managed;
}

bool X11Desktop::IsIconic(Hwnd hwnd) const {
    if (const OwnWindow* w = Own(hwnd)) return w->state == ShowState::Minimized;
    return x_->State(handles_.XWindowOf(hwnd)).iconic;
}

bool X11Desktop::IsZoomed(Hwnd hwnd) const {
    if (const OwnWindow* w = Own(hwnd)) return w->state == ShowState::Maximized;
    return x_->State(handles_.XWindowOf(hwnd)).maximized;
}

Hwnd X11Desktop::GetActiveWindow() const {
    return HandleOfX(x_->ActiveWindow());
}

Hwnd X11Desktop::GetFocus() const {
    const Hwnd active = GetActiveWindow();
    if (active != 0 && Own(active) && ownFocus_ != 0) return ownFocus_;
    return active;
}

Hwnd X11Desktop::SetFocus(Hwnd hwnd) {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.SetFocus(*this, hwnd);
    const Hwnd previous = GetFocus();
    const OwnWindow* w = Own(hwnd);
    Hwnd top = hwnd;
    while (w && w->parent != 0) {
        top = w->parent;
        w = Own(top);
    }
    if (Own(hwnd)) ownFocus_ = hwnd;
    SetActiveWindow(top);
    return previous;
}

Hwnd X11Desktop::SetActiveWindow(Hwnd hwnd) {
    const Hwnd previous = GetActiveWindow();
    if (OwnWindow* w = Own(hwnd); w && w->widget) {
        w->widget->raise();
        w->widget->activateWindow();
        return previous;
    }
    const XWindowId xid = handles_.XWindowOf(hwnd);
    refused_ = false;
    Rect where;
    if (!x_->Exists(xid) || x_->HiddenAt(xid, where)) return previous;
    refused_ = !ActivateOther(xid);
    refusedActivation_ = refused_ ? hwnd : 0;
    return previous;
}

bool X11Desktop::ActivateOther(XWindowId xid) {
    x_->Activate(xid);
    // Active as the window manager names it and with the input focus; the stacking order is not
    // waited for (some managers never raise a window they activate).
    return x_->WaitUntil([&] { return x_->ActiveWindow() == xid && x_->HasFocus(xid); }, kSettleMs);
}

void X11Desktop::SwitchToThisWindow(Hwnd hwnd, bool restore) {
    // A window whose activation was just refused is not asked twice.
    const bool activationRefused = refused_ && refusedActivation_ == hwnd;
    if (restore && IsIconic(hwnd)) {
        ShowWindow(hwnd, SW_RESTORE);
        if (refused_) return;
    }
    if (activationRefused)
        refused_ = true;
    else if (GetActiveWindow() != hwnd)
        SetActiveWindow(hwnd);
}

bool X11Desktop::FlashWindow(Hwnd hwnd, bool invert) {
    const bool wasActive = GetActiveWindow() == hwnd;
    if (Own(hwnd)) return wasActive;
    const XWindowId xid = handles_.XWindowOf(hwnd);
    if (!x_->Exists(xid)) return false;
    x_->SetDemandsAttention(xid, invert && !wasActive);
    return wasActive;
}

std::uint16_t X11Desktop::ArrangeIconicWindows(Hwnd /*parent*/) {
    // The window manager keeps minimized windows where it shows them (a task bar, a dock):
    // there are no icons on the screen to arrange.
    return 0;
}

int X11Desktop::GetSystemMetrics(std::uint16_t index) const {
    constexpr int kIconSize = 32;
    constexpr int kIconSpacing = 64;
    switch (index) {
        case SM_CXSCREEN:
            return x_->ScreenWidth();
        case SM_CYSCREEN:
            return x_->ScreenHeight();
        case SM_CXICON:
        case SM_CYICON:
            return kIconSize;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING:
            return kIconSpacing;
        default:
            return 0;
    }
}

}  // namespace qv
