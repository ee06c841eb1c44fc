// Window calls of the X11 desktop: each goes to the part that keeps the window its handle names
// (KindOf: the program's own windows or other programs'); what spans both kinds is here: the
// order of the top-level windows and a walk through it, the active window and the focus.
#include <algorithm>

#include "platform/default_window_proc.h"
#include "platform/host/x11_desktop.h"

namespace qv {

X11WindowKind& X11Desktop::KindOf(Hwnd hwnd) {
    if (handles_.IsOwn(hwnd)) return own_;
    return others_;
}

const X11WindowKind& X11Desktop::KindOf(Hwnd hwnd) const {
    if (handles_.IsOwn(hwnd)) return own_;
    return others_;
}

QWidget* X11Desktop::WidgetOf(Hwnd hwnd) const {
    return own_.WidgetOf(hwnd);
}

Hwnd X11Desktop::AdoptWindow(QWidget& widget, std::string_view className) {
    return own_.Adopt(widget, className);
}

Hwnd X11Desktop::CreateWindow(const WindowParams& params) {
    // Only the program's own windows are made here, and only under one of them.
    return own_.Create(params);
}

bool X11Desktop::DestroyWindow(Hwnd hwnd) {
    return KindOf(hwnd).Destroy(hwnd);
}

Hwnd X11Desktop::HandleOfX(XWindowId xid) const {
    if (xid == 0) return 0;
    if (const Hwnd own = own_.HandleOfX(xid); own != 0) return own;
    return handles_.ForXWindow(xid);
}

std::vector<Hwnd> X11Desktop::TopLevels() const {
    std::vector<Hwnd> order;
    for (XWindowId xid : x_->ClientsTopFirst())
        if (const Hwnd h = HandleOfX(xid); h != 0) order.push_back(h);
    // The windows the window manager does not list (own windows not shown, windows HIDE took
    // away) are still windows, below the listed ones.
    for (Hwnd h : own_.TopLevels())
        if (std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
    for (XWindowId xid : x_->HiddenByUs())
        if (const Hwnd h = HandleOfX(xid); h != 0 && std::find(order.begin(), order.end(), h) == order.end())
            order.push_back(h);
    return order;
}

bool X11Desktop::IsWindow(Hwnd hwnd) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.IsControl(hwnd);
    return KindOf(hwnd).Exists(hwnd);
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
    if (const std::optional<Hwnd> related = KindOf(hwnd).Related(hwnd, relation)) return *related;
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
    if (hwnd == X11HandleTable::kDesktopWindow) return 0;
    return KindOf(hwnd).Parent(hwnd);
}

std::size_t X11Desktop::GetWindowText(Hwnd hwnd, Text& out, std::size_t maxChars) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.TextOf(hwnd, out, maxChars);
    out.clear();
    std::string ansi;
    if (!KindOf(hwnd).Text(hwnd, ansi)) return 0;
    out.assign(std::string_view(ansi).substr(0, std::min(maxChars, Text::kCapacity)));
    return out.size();
}

std::size_t X11Desktop::GetWindowTextLength(Hwnd hwnd) const {
    if (Text text; Accessibility::IsControlHandle(hwnd))
        return accessibility_.TextOf(hwnd, text, Text::kCapacity);
    std::string ansi;
    return KindOf(hwnd).Text(hwnd, ansi) ? ansi.size() : 0;
}

bool X11Desktop::SetWindowText(Hwnd hwnd, std::string_view text) {
    return KindOf(hwnd).SetText(hwnd, text);
}

std::size_t X11Desktop::GetClassName(Hwnd hwnd, Text& out, std::size_t maxChars) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.RoleOf(hwnd, out, maxChars);
    out.clear();
    out.assign(std::string_view(KindOf(hwnd).ClassName(hwnd)).substr(0, maxChars));
    return out.size();
}

std::uint16_t X11Desktop::GetDlgCtrlID(Hwnd hwnd) const {
    return KindOf(hwnd).ControlId(hwnd);
}

bool X11Desktop::GetWindowRect(Hwnd hwnd, Rect& out) const {
    return KindOf(hwnd).GetRect(hwnd, out);
}

bool X11Desktop::MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool /*repaint*/) {
    const Rect target{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                      static_cast<std::int16_t>(x + width), static_cast<std::int16_t>(y + height)};
    others_.ClearRefused();  // a refusal answers the last change asked, whichever kind of window
    return KindOf(hwnd).Move(hwnd, target);
}

bool X11Desktop::ShowWindow(Hwnd hwnd, std::uint16_t cmd) {
    others_.ClearRefused();
    const bool wasVisible = IsWindowVisible(hwnd);
    KindOf(hwnd).Show(hwnd, cmd);
    return wasVisible;
}

bool X11Desktop::IsWindowVisible(Hwnd hwnd) const {
    return KindOf(hwnd).Visible(hwnd);
}

bool X11Desktop::IsIconic(Hwnd hwnd) const {
    return KindOf(hwnd).Iconic(hwnd);
}

bool X11Desktop::IsZoomed(Hwnd hwnd) const {
    return KindOf(hwnd).Zoomed(hwnd);
}

Hwnd X11Desktop::GetActiveWindow() const {
    return HandleOfX(x_->ActiveWindow());
}

Hwnd X11Desktop::GetFocus() const {
    const Hwnd active = GetActiveWindow();
    if (active != 0 && own_.Exists(active) && own_.Focus() != 0) return own_.Focus();
    return active;
}

Hwnd X11Desktop::SetFocus(Hwnd hwnd) {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.SetFocus(*this, hwnd);
    const Hwnd previous = GetFocus();
    SetActiveWindow(own_.TakeFocus(hwnd));
    return previous;
}

Hwnd X11Desktop::SetActiveWindow(Hwnd hwnd) {
    const Hwnd previous = GetActiveWindow();
    others_.ClearRefused();
    KindOf(hwnd).Activate(hwnd);
    return previous;
}

void X11Desktop::SwitchToThisWindow(Hwnd hwnd, bool restore) {
    // A window whose activation was just refused is not asked twice.
    const bool activationRefused = others_.ActivationRefused(hwnd);
    if (restore && IsIconic(hwnd)) {
        ShowWindow(hwnd, SW_RESTORE);
        if (others_.Refused()) return;
    }
    if (activationRefused)
        others_.MarkRefused();
    else if (GetActiveWindow() != hwnd)
        SetActiveWindow(hwnd);
}

bool X11Desktop::FlashWindow(Hwnd hwnd, bool invert) {
    const bool wasActive = GetActiveWindow() == hwnd;
    return KindOf(hwnd).Flash(hwnd, invert, wasActive);
}

bool X11Desktop::PostMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    return KindOf(hwnd).Post(hwnd, msg, wParam, lParam);
}

std::uint32_t X11Desktop::SendMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                      std::uint32_t lParam) {
    return KindOf(hwnd).Send(hwnd, msg, wParam, lParam);
}

std::uint32_t X11Desktop::DefaultWindowProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                            std::uint32_t /*lParam*/) {
    return StandardWindowProc(*this, hwnd, msg, wParam,
                              [this](Hwnd w, std::uint16_t m) { own_.CallProc(w, m, 0, 0); });
}

TaskId X11Desktop::GetWindowTask(Hwnd hwnd) const {
    return KindOf(hwnd).Task(hwnd);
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
