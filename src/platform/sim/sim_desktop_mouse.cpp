// SimDesktop: the mouse cursor and the mouse driver's events. A move posts WM_MOUSEMOVE and a
// button press or release the button's message to the window under the cursor; a second press
// of the same button at the same point on the same window within the double-click time is a
// double click. A press activates the window's top-level window, as clicking on it does.
#include "platform/mouse.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

struct SimDesktop::MouseButton {
    std::uint16_t down;     // the driver's press flag; the release flag is the next bit up
    std::uint8_t vk;        // the button's entry in the keyboard state
    std::uint16_t mk;       // its bit in a mouse message's wParam
    std::uint16_t downMsg;  // the release is the next message, the double click the one after
    std::string_view name;
};

namespace {

constexpr std::uint64_t kDoubleClickMs = 500;

constexpr SimDesktop::MouseButton kButtons[] = {
    {MOUSEEVENTF_LEFTDOWN, VK_LBUTTON, MK_LBUTTON, WM_LBUTTONDOWN, "left"},
    {MOUSEEVENTF_RIGHTDOWN, VK_RBUTTON, MK_RBUTTON, WM_RBUTTONDOWN, "right"},
    {MOUSEEVENTF_MIDDLEDOWN, VK_MBUTTON, MK_MBUTTON, WM_MBUTTONDOWN, "middle"},
};

bool Contains(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

std::int16_t Clamp(int v, int limit) {
    return static_cast<std::int16_t>(v < 0 ? 0 : v >= limit ? limit - 1 : v);
}

bool SamePoint(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

void SimDesktop::MouseEvent(std::uint16_t flags, std::int16_t dx, std::int16_t dy) {
    if (flags & MOUSEEVENTF_MOVE) MoveCursor((flags & MOUSEEVENTF_ABSOLUTE) != 0, dx, dy);
    for (const MouseButton& b : kButtons) {
        if (flags & b.down) PressButton(b, true);
        if (flags & (b.down << 1)) PressButton(b, false);
    }
}

void SimDesktop::MoveCursor(bool absolute, std::int16_t dx, std::int16_t dy) {
    const int x = absolute ? dx : input_.cursor.x + dx;
    const int y = absolute ? dy : input_.cursor.y + dy;
    input_.cursor = Point{Clamp(x, screenWidth_), Clamp(y, screenHeight_)};
    const Hwnd target = WindowAtPoint(input_.cursor);
    Record(Line("mouse")
               .Flag("move")
               .Number("x", input_.cursor.x)
               .Number("y", input_.cursor.y)
               .Handle("hwnd", target));
    PostMouseMessage(target, WM_MOUSEMOVE);
}

void SimDesktop::PressButton(const MouseButton& b, bool down) {
    const Hwnd target = WindowAtPoint(input_.cursor);
    std::uint16_t msg = static_cast<std::uint16_t>(down ? b.downMsg : b.downMsg + 1);
    std::string_view what = down ? "down" : "up";
    if (down) {
        const bool dbl = input_.lastPress.vk == b.vk && input_.lastPress.hwnd == target &&
                         SamePoint(input_.lastPress.at, input_.cursor) &&
                         Now() - input_.lastPress.time <= kDoubleClickMs;
        if (dbl) {
            msg = static_cast<std::uint16_t>(b.downMsg + 2);
            what = "dclick";
            input_.lastPress = LastPress{};  // a third press begins a new click
        } else {
            input_.lastPress = LastPress{b.vk, input_.cursor, Now(), target};
        }
        input_.keys[b.vk] |= kKeyDown;
    } else {
        input_.keys[b.vk] = static_cast<std::uint8_t>(input_.keys[b.vk] & ~kKeyDown);
    }
    Record(Line("mouse")
               .Word("button", b.name)
               .Flag(what)
               .Number("x", input_.cursor.x)
               .Number("y", input_.cursor.y)
               .Handle("hwnd", target));
    if (down && target != 0 && TopLevelOf(target) != tree_.active) Activate(target);
    PostMouseMessage(target, msg);
}

// wParam: the buttons and Shift and Ctrl held; lParam: the point relative to the window's
// top-left corner (the simulated windows have no frame apart from their rectangle).
void SimDesktop::PostMouseMessage(Hwnd target, std::uint16_t msg) {
    const SimWindow* w = Find(target);
    if (w == nullptr) return;
    std::uint16_t held = 0;
    for (const MouseButton& b : kButtons)
        if (input_.keys[b.vk] & kKeyDown) held |= b.mk;
    if (input_.keys[VK_SHIFT] & kKeyDown) held |= MK_SHIFT;
    if (input_.keys[VK_CONTROL] & kKeyDown) held |= MK_CONTROL;
    const auto x = static_cast<std::uint16_t>(input_.cursor.x - w->rect.left);
    const auto y = static_cast<std::uint16_t>(input_.cursor.y - w->rect.top);
    PostMessage(target, msg, held, static_cast<std::uint32_t>(y) << 16 | x);
}

// The topmost shown top-level window whose rectangle holds p, then its deepest shown child there.
Hwnd SimDesktop::WindowAtPoint(Point p) const {
    for (Hwnd h : tree_.zOrder) {
        const SimWindow* w = Find(h);
        if (w != nullptr && w->visible && Contains(w->rect, p)) return DeepestChildAt(h, p);
    }
    return 0;
}

Hwnd SimDesktop::DeepestChildAt(Hwnd parent, Point p) const {
    const SimWindow* w = Find(parent);
    if (w == nullptr || w->state == ShowState::Minimized) return parent;  // an icon has no children to hit
    for (Hwnd c : w->children) {
        const SimWindow* child = Find(c);
        if (child != nullptr && child->visible && Contains(child->rect, p)) return DeepestChildAt(c, p);
    }
    return parent;
}

}  // namespace qv
