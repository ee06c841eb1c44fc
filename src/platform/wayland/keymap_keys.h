// Where each keysym is on an xkb keymap, and typing one key with Shift as its level needs: shared by
// the keyboards that send keycodes (the virtual keyboard on its own keymap, KWin's fake input on the
// compositor's).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/host/x11_input.h"  // XKeysym

struct xkb_keymap;

namespace qv {

struct KeyPlace {
    std::uint32_t keycode;  // xkb keycode
    int level;              // 0 or 1 (Shift)
    bool letter;            // Caps Lock turns its level over
};
using KeyPlaces = std::map<XKeysym, KeyPlace>;

// The first key and lowest of its first two levels, in the first layout, that gives each keysym;
// spare, when given, gets the keycodes the keymap has no key on.
KeyPlaces PlacesOf(xkb_keymap* keymap, std::vector<std::uint32_t>* spare);

// Presses and releases k's key through send, with Shift (shiftKeycode; 0: the keymap has none)
// pressed for it or let go as its level needs, Caps Lock (capsOn) counted for letters, and put
// back as it was (shiftHeld) afterwards.
void TypeKey(const KeyPlace& k, bool capsOn, std::uint32_t shiftKeycode, bool shiftHeld,
             const std::function<void(std::uint32_t keycode, bool down)>& send);

}  // namespace qv
