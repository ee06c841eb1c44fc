// The X11 desktop's mouse and lights: driver events become the X server's own pointer motion and
// button presses (XTest), so they reach whatever window is under the pointer, as the user's would;
// the lock keys' toggled states are the server's keyboard lights (XKB).
#include <algorithm>

#include "platform/host/input_tables.h"
#include "platform/host/x11_desktop.h"
#include "platform/mouse.h"

namespace qv {

std::optional<LockLight> LightOfKey(std::uint8_t vk) {
    for (const LightKey& k : kLightKeys)
        if (k.vk == vk) return k.light;
    return std::nullopt;
}

void X11Desktop::GetKeyboardState(KeyboardState& out) const {
    out = keys_;
    if (!input_) return;
    for (const LightKey& k : kLightKeys)
        out[k.vk] = static_cast<std::uint8_t>((out[k.vk] & ~kKeyToggled) |
                                              (input_->LightOn(k.light) ? kKeyToggled : 0));
}

void X11Desktop::SetKeyboardState(const KeyboardState& state) {
    keys_ = state;
    if (!input_) return;
    // A light is switched only where the state asks for another setting than the server shows;
    // one that cannot be switched reads back unchanged, which the caller can see.
    for (const LightKey& k : kLightKeys) {
        const bool on = (state[k.vk] & kKeyToggled) != 0;
        if (input_->LightOn(k.light) != on) input_->SetLight(k.light, on);
    }
}

Point X11Desktop::GetCursorPos() const {
    if (!input_) return {};
    int x = 0, y = 0;
    input_->PointerPosition(x, y);
    return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

void X11Desktop::MouseEvent(std::uint16_t flags, std::int16_t dx, std::int16_t dy) {
    if (!input_) return;
    if (flags & MOUSEEVENTF_MOVE) {
        int x = dx, y = dy;
        if (!(flags & MOUSEEVENTF_ABSOLUTE)) {
            const Point now = GetCursorPos();
            x += now.x;
            y += now.y;
        }
        input_->MovePointerTo(std::clamp(x, 0, x_->ScreenWidth() - 1),
                              std::clamp(y, 0, x_->ScreenHeight() - 1));
    }
    for (const ButtonFlags& b : kButtonFlags) {
        if (flags & b.press) input_->PressButton(b.button, true);
        if (flags & (b.press << 1)) input_->PressButton(b.button, false);
    }
}

}  // namespace qv
