// The tables both real desktops turn driver input through: the mouse buttons' event flags and the
// lock keys' lights.
#pragma once

#include <cstdint>

#include "platform/host/x11_input.h"
#include "platform/mouse.h"
#include "platform/virtual_keys.h"

namespace qv {

struct ButtonFlags {
    std::uint16_t press;
    PointerButton button;
};
// A button's release flag is its press flag shifted left once.
inline constexpr ButtonFlags kButtonFlags[] = {{MOUSEEVENTF_LEFTDOWN, PointerButton::Left},
                                               {MOUSEEVENTF_RIGHTDOWN, PointerButton::Right},
                                               {MOUSEEVENTF_MIDDLEDOWN, PointerButton::Middle}};

struct LightKey {
    std::uint8_t vk;
    LockLight light;
};
inline constexpr LightKey kLightKeys[] = {
    {VK_CAPITAL, LockLight::Caps}, {VK_NUMLOCK, LockLight::Num}, {VK_SCROLL, LockLight::Scroll}};

}  // namespace qv
