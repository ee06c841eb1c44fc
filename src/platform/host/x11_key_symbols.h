// The X keysyms of the virtual keys that a key string can name or that a control character
// stands for, the right-hand modifiers included.
#pragma once

#include <cstdint>

#include "platform/host/x11_input.h"

namespace qv {

// 0 for a virtual key with no keysym here. extended picks the right-hand Alt, Ctrl or Shift.
XKeysym KeysymOfVirtualKey(std::uint8_t vk, bool extended);

}  // namespace qv
