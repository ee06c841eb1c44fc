// The X keysyms of the virtual keys that a key string can name or that a control character
// stands for, the right-hand modifiers included; and back, a key's keysym as the virtual key,
// scan code and extended flag that keyboard messages carry.
#pragma once

#include <cstdint>

#include "platform/host/x11_input.h"

namespace qv {

// 0 for a virtual key with no keysym here. extended picks the right-hand Alt, Ctrl or Shift.
XKeysym KeysymOfVirtualKey(std::uint8_t vk, bool extended);

// A key as keyboard messages name it; vk 0 for a keysym of no key of the US layout.
struct VirtualKeyOfX {
    std::uint8_t vk = 0;
    std::uint8_t scan = 0;  // the PC keyboard's make code
    bool extended = false;  // the gray keys and the right-hand Ctrl and Alt
};
// The key whose first level gives keysym (a keypad key's keysym as Num Lock reads it).
VirtualKeyOfX VirtualKeyOfKeysym(XKeysym keysym);

}  // namespace qv
