// Keys, the mouse and the lights on the Wayland desktop, through the run's one virtual keyboard
// and one virtual pointer: the compositor routes them as the user's own (keys to the focused
// window, clicks to the window under the pointer).
#include <algorithm>

#include "dos/ansi_unicode.h"
#include "platform/host/input_tables.h"
#include "platform/host/x11_key_symbols.h"
#include "platform/mouse.h"
#include "platform/qt/qt_open_dialog.h"
#include "platform/wayland/wayland_desktop.h"

namespace qv {

namespace {

XKeysym KeysymOfAnsi(unsigned char ch) {
    return X11Input::KeysymOfCharacter(AnsiToUnicode(ch));
}

bool IsShift(XKeysym sym) {
    return sym == KeysymOfVirtualKey(VK_SHIFT, false) || sym == KeysymOfVirtualKey(VK_SHIFT, true);
}

}  // namespace

bool WaylandDesktop::BeginKeyInput(std::string_view chars, std::string_view vks) {
    if (!keyboard_) return false;
    std::vector<XKeysym> needed;
    for (unsigned char ch : chars) {
        const XKeysym sym = KeysymOfAnsi(ch);
        if (sym == 0) return false;
        needed.push_back(sym);
    }
    for (unsigned char vk : vks) {
        const XKeysym sym = KeysymOfVirtualKey(vk, false);
        if (sym == 0) return false;
        needed.push_back(sym);
    }
    return keyboard_->Bind(needed);
}

void WaylandDesktop::KeyInput(std::uint8_t vk, bool extended, bool down) {
    if (!keyboard_) return;
    XKeysym sym = KeysymOfVirtualKey(vk, extended);
    if (extended && !keyboard_->HasKeysym(sym)) sym = KeysymOfVirtualKey(vk, false);
    if (!keyboard_->Press(sym, down)) return;
    if (down)
        heldKeys_.push_back(sym);
    else
        std::erase(heldKeys_, sym);
}

void WaylandDesktop::CharInput(unsigned char ch) {
    if (!keyboard_) return;
    keyboard_->Type(KeysymOfAnsi(ch), std::any_of(heldKeys_.begin(), heldKeys_.end(), IsShift));
}

void WaylandDesktop::EndKeyInput() {
    if (!keyboard_) return;
    // Nothing stays held down after the keys, whatever path ended them. The spare keycodes stay
    // bound until the next string needs others: a client reads the map as it reads each key.
    keyboard_->ReleaseAll();
    heldKeys_.clear();
}

void WaylandDesktop::GetKeyboardState(KeyboardState& out) const {
    out = keys_;
    if (!keyboard_) return;
    for (const LightKey& k : kLightKeys)
        out[k.vk] = static_cast<std::uint8_t>((out[k.vk] & ~kKeyToggled) |
                                              (keyboard_->LightOn(k.light) ? kKeyToggled : 0));
}

void WaylandDesktop::SetKeyboardState(const KeyboardState& state) {
    keys_ = state;
    if (!keyboard_) return;
    // A light that cannot be switched reads back unchanged, which the caller can see.
    for (const LightKey& k : kLightKeys) {
        const bool on = (state[k.vk] & kKeyToggled) != 0;
        if (keyboard_->LightOn(k.light) != on) keyboard_->SetLight(k.light, on);
    }
}

void WaylandDesktop::ToggleBreak() {
    keys_[VK_CANCEL] ^= kKeyToggled;
    RejectOpenQtDialog();
}

std::int16_t WaylandDesktop::GetKeyState(std::uint8_t vk) const {
    KeyboardState keys;
    GetKeyboardState(keys);
    return KeyStateOf(keys[vk]);
}

Point WaylandDesktop::GetCursorPos() const {
    if (!pointer_) return {};
    return Point{static_cast<std::int16_t>(pointer_->X()), static_cast<std::int16_t>(pointer_->Y())};
}

void WaylandDesktop::MouseEvent(std::uint16_t flags, std::int16_t dx, std::int16_t dy) {
    if (!pointer_) return;
    if (flags & MOUSEEVENTF_MOVE) {
        if (flags & MOUSEEVENTF_ABSOLUTE)
            pointer_->MoveTo(dx, dy);
        else
            pointer_->MoveTo(pointer_->X() + dx, pointer_->Y() + dy);
    }
    for (const ButtonFlags& b : kButtonFlags) {
        if (flags & b.press) pointer_->Press(b.button, true);
        if (flags & (b.press << 1)) pointer_->Press(b.button, false);
    }
}

}  // namespace qv
