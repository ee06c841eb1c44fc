// Keys through XTest (see x11_input.h). A character that no key of the map gives is typed by
// binding its keysym to a spare keycode (one with no symbols) once, before any key of the string
// is sent, and unbinding it afterwards: binding per character would race with the receiver's
// reading of the map and garble the text.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/host/x11_input.h"

namespace qv {

namespace {

// A letter whose two cases are keysyms of one kind (both Latin-1 or both Unicode): such a pair is
// what the keyboard extension itself treats as a letter with cases. (Sharp s, whose capital is
// only a Unicode keysym, is not: a keymap gives it one case.)
bool HasTwoCases(KeySym sym) {
    KeySym lower = 0, upper = 0;
    XConvertCase(sym, &lower, &upper);
    return lower != upper && (lower < 0x100) == (upper < 0x100);
}

}  // namespace

XKeysym X11Input::KeysymOfCharacter(char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return 0;
    if (code <= 0xFF) return code;
    return 0x01000000u | code;
}

void X11Input::ReadKeymap(std::vector<unsigned char>& spare) {
    keys_.clear();
    int first = 0, last = 0;
    XDisplayKeycodes(display_, &first, &last);
    int perKey = 0;
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(first), last - first + 1, &perKey);
    if (!map) return;
    for (int k = first; k <= last; ++k) {
        const KeySym* syms = map + (k - first) * perKey;
        bool empty = true;
        for (int i = 0; i < perKey; ++i) empty = empty && syms[i] == NoSymbol;
        if (empty) spare.push_back(static_cast<unsigned char>(k));
        // Only the first group's two levels are reached with Shift alone.
        for (int level = 0; level < perKey && level < 2; ++level)
            if (syms[level] != NoSymbol)
                keys_.emplace(syms[level], KeyPlace{static_cast<unsigned char>(k), level});
    }
    XFree(map);
}

bool X11Input::BindKeysyms(const std::vector<XKeysym>& keysyms) {
    std::vector<unsigned char> spare;
    ReadKeymap(spare);
    std::vector<XKeysym> missing;
    for (XKeysym sym : keysyms)
        if (!HasKeysym(sym) && std::find(missing.begin(), missing.end(), sym) == missing.end())
            missing.push_back(sym);
    if (missing.size() > spare.size()) return false;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // A letter is bound with both its cases, as the keymap's own letters are, so Shift and
        // Caps Lock act on it as on them; any other keysym at both levels.
        const bool letter = HasTwoCases(missing[i]);
        KeySym lower = 0, upper = 0;
        XConvertCase(missing[i], &lower, &upper);
        KeySym levels[2] = {letter ? lower : missing[i], letter ? upper : missing[i]};
        XChangeKeyboardMapping(display_, spare[i], 2, levels, 1);
        bound_.push_back(spare[i]);
        if (letter) {
            keys_[lower] = KeyPlace{spare[i], 0};
            keys_[upper] = KeyPlace{spare[i], 1};
        } else {
            keys_[missing[i]] = KeyPlace{spare[i], -1};
        }
    }
    Sync();
    // The window manager and the clients refresh their keymaps (and a window manager may regrab
    // its keys) when the map changes; a key typed while they do can be taken by them. Let them.
    if (!missing.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(kKeymapSettleMs));
    return true;
}

void X11Input::UnbindKeysyms() {
    if (bound_.empty()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(kKeymapSettleMs));
    for (unsigned char keycode : bound_) {
        KeySym none[2] = {NoSymbol, NoSymbol};
        XChangeKeyboardMapping(display_, keycode, 2, none, 1);
    }
    bound_.clear();
    keys_.clear();
    Sync();
}

void X11Input::FakeKey(unsigned char keycode, bool down) {
    XTestFakeKeyEvent(display_, keycode, down ? True : False, CurrentTime);
}

bool X11Input::PressKeysym(XKeysym keysym, bool down) {
    auto it = keys_.find(keysym);
    if (it == keys_.end()) return false;
    FakeKey(it->second.keycode, down);
    Sync();
    return true;
}

bool X11Input::TypeKeysym(XKeysym keysym, bool shiftHeld) {
    auto it = keys_.find(keysym);
    if (it == keys_.end()) return false;
    bool shift = it->second.level == 1;
    XkbStateRec state{};
    if (it->second.level >= 0 && HasTwoCases(keysym) &&
        XkbGetState(display_, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask))
        shift = !shift;  // Caps Lock turns a letter's level over
    const auto shiftKey = keys_.find(XK_Shift_L);
    const bool pressShift = shift && !shiftHeld && it->second.level >= 0 && shiftKey != keys_.end();
    if (pressShift) FakeKey(shiftKey->second.keycode, true);
    FakeKey(it->second.keycode, true);
    FakeKey(it->second.keycode, false);
    if (pressShift) FakeKey(shiftKey->second.keycode, false);
    Sync();
    return true;
}

}  // namespace qv
