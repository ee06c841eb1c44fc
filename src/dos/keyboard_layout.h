// The US keyboard layout as tables: characters to virtual keys and shift states, virtual keys to
// scan codes, keys and shift states back to characters, and key names. Plain code, the same for
// every backend. Scan codes are those of the PC keyboard's make codes (set 1).
#pragma once

#include <cstdint>

#include "dos/text.h"

namespace qv {

// Shift-state bits in the high byte of VkKeyScan (and the high word of OemKeyScan).
constexpr std::uint16_t kKeyShift = 1;
constexpr std::uint16_t kKeyCtrl = 2;
constexpr std::uint16_t kKeyAlt = 4;

// The key that types an ANSI character: shift state << 8 | virtual-key code, or 0xFFFF when no
// key of the layout types it (accented letters among them).
std::uint16_t VkKeyScan(unsigned char ansi);

// VkKeyScan taken apart: the key that types an ANSI character and the modifiers it needs;
// false when no key of the layout types it.
struct LayoutKey {
    std::uint8_t vk = 0;
    bool shift = false, ctrl = false, alt = false;
};
bool LayoutKeyOf(unsigned char ansi, LayoutKey& out);

// Map type 0 of the virtual-key translation: the scan code of a virtual key, 0 when it has none.
std::uint16_t MapVirtualKey(std::uint16_t virtualKey);

// The key that types an OEM (code page 437) character: shift state << 16 | scan code, or
// 0xFFFFFFFF when none does.
std::uint32_t OemKeyScan(unsigned char oem);

// The character(s) a key press gives under keyState (256 entries: bit 7 held, bit 0 toggled,
// read for Shift, Ctrl, Alt and Caps Lock). Writes them to out and returns their number, 0 for
// a key that types nothing; the US layout has no dead keys, so never more than 1.
int ToAscii(std::uint16_t virtualKey, std::uint16_t scanCode, const std::uint8_t* keyState, char out[2]);

// The name of the key in keystroke data (scan code in bits 16-23, extended key in bit 24), such
// as "Enter", "Right Ctrl", "Num 7", "A" or "F1"; empty for a code without a key.
Text GetKeyNameText(std::uint32_t keyData);

}  // namespace qv
