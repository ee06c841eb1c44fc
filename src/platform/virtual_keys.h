// Virtual-key codes, and the bits of a key's state byte and of GetKeyState's answer.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

enum : std::uint8_t {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_CANCEL = 0x03,
    VK_MBUTTON = 0x04,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SELECT = 0x29,
    VK_PRINT = 0x2A,
    VK_EXECUTE = 0x2B,
    VK_SNAPSHOT = 0x2C,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_HELP = 0x2F,
    VK_NUMPAD0 = 0x60,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SEPARATOR = 0x6C,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_F24 = 0x87,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
};

// A key's byte in the keyboard-state table.
constexpr std::uint8_t kKeyDown = 0x80;
constexpr std::uint8_t kKeyToggled = 0x01;

// GetKeyState: bit 15 while the key is held, bit 0 the toggle.
constexpr std::uint16_t kKeyStateDown = 0x8000;
constexpr std::uint16_t kKeyStateToggled = 0x0001;

using KeyboardState = std::array<std::uint8_t, 256>;

// GetKeyState's answer for a key's byte in the keyboard-state table.
constexpr std::int16_t KeyStateOf(std::uint8_t key) {
    std::uint16_t v = 0;
    if (key & kKeyDown) v |= kKeyStateDown;
    if (key & kKeyToggled) v |= kKeyStateToggled;
    return static_cast<std::int16_t>(v);
}

}  // namespace qv
