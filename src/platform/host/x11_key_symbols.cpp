// Virtual keys as X keysyms (see x11_key_symbols.h).
#include "platform/host/x11_key_symbols.h"

#include <X11/keysym.h>

#include "platform/virtual_keys.h"

namespace qv {
namespace {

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

}  // namespace

XKeysym KeysymOfVirtualKey(std::uint8_t vk, bool extended) {
    if (extended && vk == VK_SHIFT) return XK_Shift_R;
    if (extended && vk == VK_CONTROL) return XK_Control_R;
    if (extended && vk == VK_MENU) return XK_Alt_R;
    if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return XK_KP_0 + (vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F24) return XK_F1 + (vk - VK_F1);
    for (const VirtualKeySym& k : kKeys)
        if (k.vk == vk) return k.keysym;
    return 0;
}

}  // namespace qv
