// Virtual keys as X keysyms, and keys' keysyms as virtual keys (see x11_key_symbols.h).
#include "platform/host/x11_key_symbols.h"

#include <X11/keysym.h>

#include <algorithm>
#include <iterator>

#include "dos/keyboard_layout.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

// Translates between virtual keys and keysyms in both directions. KeysymOfVirtualKey computes
// letters, digits and function keys by offset and looks the others up in kKeys. VirtualKeyOfKeysym
// tries kKeysymKeys first, then the keyboard layout, then searches KeysymOfVirtualKey for a match,
// so a key added to kKeys serves both directions.
struct VirtualKeySym {
    std::uint8_t vk;
    XKeysym keysym;
};

constexpr VirtualKeySym kKeys[] = {
    {VK_BACK, XK_BackSpace},
    {VK_TAB, XK_Tab},
    {VK_CLEAR, XK_Clear},
    {VK_RETURN, XK_Return},
    {VK_SHIFT, XK_Shift_L},
    {VK_CONTROL, XK_Control_L},
    {VK_MENU, XK_Alt_L},
    {VK_PAUSE, XK_Pause},
    {VK_CAPITAL, XK_Caps_Lock},
    {VK_ESCAPE, XK_Escape},
    {VK_SPACE, XK_space},
    {VK_PRIOR, XK_Prior},
    {VK_NEXT, XK_Next},
    {VK_END, XK_End},
    {VK_HOME, XK_Home},
    {VK_LEFT, XK_Left},
    {VK_UP, XK_Up},
    {VK_RIGHT, XK_Right},
    {VK_DOWN, XK_Down},
    {VK_SELECT, XK_Select},
    {VK_PRINT, XK_Print},
    {VK_EXECUTE, XK_Execute},
    {VK_SNAPSHOT, XK_Print},
    {VK_INSERT, XK_Insert},
    {VK_DELETE, XK_Delete},
    {VK_HELP, XK_Help},
    {VK_MULTIPLY, XK_KP_Multiply},
    {VK_ADD, XK_KP_Add},
    {VK_SEPARATOR, XK_KP_Separator},
    {VK_SUBTRACT, XK_KP_Subtract},
    {VK_DECIMAL, XK_KP_Decimal},
    {VK_DIVIDE, XK_KP_Divide},
    {VK_NUMLOCK, XK_Num_Lock},
    {VK_SCROLL, XK_Scroll_Lock},
};

// Keys whose keysym alone does not say which key they are: the right-hand modifiers, the keypad's
// movement keys (Num Lock off) and Enter, the Print key. scan 0: the virtual key's own.
struct KeysymKey {
    XKeysym keysym;
    std::uint8_t vk;
    std::uint8_t scan;
    bool extended;
};

// Right Shift is told from the left by its scan code 0x36, not by the extended flag. The keypad's
// movement keys are listed as not extended, while XK_Home and its like get the flag from
// IsGrayKey.
constexpr KeysymKey kKeysymKeys[] = {
    {XK_Shift_R, VK_SHIFT, 0x36, false},  {XK_Control_R, VK_CONTROL, 0, true},
    {XK_Alt_R, VK_MENU, 0, true},         {XK_ISO_Level3_Shift, VK_MENU, 0, true},
    {XK_Meta_L, VK_MENU, 0, false},       {XK_Print, VK_SNAPSHOT, 0x37, true},
    {XK_KP_Enter, VK_RETURN, 0, true},    {XK_KP_Divide, VK_DIVIDE, 0, true},
    {XK_KP_Home, VK_HOME, 0, false},      {XK_KP_Up, VK_UP, 0, false},
    {XK_KP_Prior, VK_PRIOR, 0, false},    {XK_KP_Left, VK_LEFT, 0, false},
    {XK_KP_Begin, VK_CLEAR, 0x4C, false}, {XK_KP_Right, VK_RIGHT, 0, false},
    {XK_KP_End, VK_END, 0, false},        {XK_KP_Down, VK_DOWN, 0, false},
    {XK_KP_Next, VK_NEXT, 0, false},      {XK_KP_Insert, VK_INSERT, 0, false},
    {XK_KP_Delete, VK_DELETE, 0, false},
};

// The gray movement keys beside the keypad share their scan codes with it, told apart as extended.
bool IsGrayKey(std::uint8_t vk) {
    return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE;
}

std::uint8_t VirtualKeyOfPlainKeysym(XKeysym keysym) {
    if (keysym >= 0x20 && keysym <= 0x7E) {  // a key that types printable ASCII at its first level
        // The low byte is the virtual key; the high byte, the shift state, is dropped. 0xFFFF
        // means the layout has no such key, and the search below is tried.
        const std::uint16_t key = VkKeyScan(static_cast<unsigned char>(keysym));
        if (key != 0xFFFF) return static_cast<std::uint8_t>(key & 0xFF);
    }
    // The lowest match wins: XK_F5 is XK_F1 + 4 and so comes back as VK_F5. Right-hand modifiers
    // cannot match with extended false; kKeysymKeys has them.
    for (unsigned vk = 1; vk <= 0xFF; ++vk)
        if (KeysymOfVirtualKey(static_cast<std::uint8_t>(vk), false) == keysym)
            return static_cast<std::uint8_t>(vk);
    return 0;
}

}  // namespace

VirtualKeyOfX VirtualKeyOfKeysym(XKeysym keysym) {
    VirtualKeyOfX key;
    // This table must come first: the plain search would take XK_Print for VK_PRINT, which is
    // lower than VK_SNAPSHOT, and would find XK_KP_Divide without its extended flag.
    const auto special = std::find_if(std::begin(kKeysymKeys), std::end(kKeysymKeys),
                                      [&](const KeysymKey& k) { return k.keysym == keysym; });
    if (special != std::end(kKeysymKeys)) {
        key = VirtualKeyOfX{special->vk, special->scan, special->extended};
    } else {
        key.vk = VirtualKeyOfPlainKeysym(keysym);
        key.extended = IsGrayKey(key.vk);
    }
    // A scan code set by the table is kept, as 0x36 for right Shift; an unknown key keeps 0.
    if (key.vk != 0 && key.scan == 0) key.scan = static_cast<std::uint8_t>(MapVirtualKey(key.vk) & 0xFF);
    return key;
}

XKeysym KeysymOfVirtualKey(std::uint8_t vk, bool extended) {
    // These come before kKeys, which knows only the left-hand keys. For any other key extended
    // changes nothing.
    if (extended && vk == VK_SHIFT) return XK_Shift_R;
    if (extended && vk == VK_CONTROL) return XK_Control_R;
    if (extended && vk == VK_MENU) return XK_Alt_R;
    // Letters give the small letter's keysym, the key's first level: 'C' becomes XK_a + 2, XK_c.
    if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return XK_KP_0 + (vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F24) return XK_F1 + (vk - VK_F1);
    for (const VirtualKeySym& k : kKeys)
        if (k.vk == vk) return k.keysym;
    return 0;
}

}  // namespace qv
