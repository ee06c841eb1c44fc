// The X11 desktop's keyboard input: keys pressed and released on the X server's own keyboard
// (XTest), so they reach whatever window has the input focus, as the user's typing does. X has no
// way to aim a key at one window without that window's consent, so this stands in for posted
// keyboard messages; each character goes by its own key in the active layout, and those the
// keymap lacks get spare keycodes for the while.
#include <algorithm>

#include "dos/ansi_unicode.h"
#include "platform/host/x11_desktop.h"
#include "platform/host/x11_key_symbols.h"

namespace qv {
namespace {

XKeysym KeysymOfAnsi(unsigned char ch) {
    return X11Input::KeysymOfCharacter(AnsiToUnicode(ch));
}

}  // namespace

bool X11Desktop::BeginKeyInput(std::string_view chars, std::string_view vks) {
    if (!input_) return false;
    std::vector<XKeysym> charSyms, keySyms;
    for (unsigned char ch : chars) {
        const XKeysym sym = KeysymOfAnsi(ch);
        if (sym == 0) return false;
        charSyms.push_back(sym);
    }
    for (unsigned char vk : vks) {
        const XKeysym sym = KeysymOfVirtualKey(vk, false);
        if (sym == 0) return false;
        keySyms.push_back(sym);
    }
    if (!input_->BeginKeys(charSyms, keySyms)) return false;
    // The modifiers the options hold must be the keymap's own: a spare keycode would type their
    // symbol but not act as the modifier.
    for (std::uint8_t vk : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (!input_->HasKey(KeysymOfVirtualKey(vk, false))) return EndKeyInput(), false;
    return true;
}

void X11Desktop::KeyInput(std::uint8_t vk, bool extended, bool down) {
    if (!input_) return;
    XKeysym sym = KeysymOfVirtualKey(vk, extended);
    // A keyboard without the right-hand modifier gets the left-hand one.
    if (extended && !input_->HasKey(sym)) sym = KeysymOfVirtualKey(vk, false);
    if (!input_->PressKeysym(sym, down)) return;
    if (down)
        heldKeys_.push_back(sym);
    else
        heldKeys_.erase(std::remove(heldKeys_.begin(), heldKeys_.end(), sym), heldKeys_.end());
}

void X11Desktop::CharInput(unsigned char ch) {
    if (input_) input_->TypeKeysym(KeysymOfAnsi(ch));
}

void X11Desktop::EndKeyInput() {
    if (!input_) return;
    // Nothing stays held down after the keys, whatever path ended them.
    for (auto it = heldKeys_.rbegin(); it != heldKeys_.rend(); ++it) input_->PressKeysym(*it, false);
    heldKeys_.clear();
    input_->EndKeys();
}

}  // namespace qv
