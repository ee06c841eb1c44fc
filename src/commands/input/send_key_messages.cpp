// Keyboard messages for one key (see send_key_messages.h).
#include "commands/input/send_key_messages.h"

#include "dos/code_page.h"
#include "dos/keyboard_layout.h"

namespace qv {
namespace {

constexpr std::uint32_t kRepeatOne = 1;
constexpr std::uint32_t kExtendedBit = 0x01000000;
constexpr std::uint32_t kAltContext = 0x20000000;
constexpr std::uint32_t kReleaseBits = 0xC0000000;  // previous state and transition
constexpr std::uint32_t kUntypableCharData = 0xC0380001;
constexpr std::uint16_t kNoKey = 0xFFFF;

// One modifier of a key: whether it is pressed and whether it is the right-hand (extended) one.
struct Modifier {
    bool on = false;
    bool extended = false;
    std::uint8_t vk = 0;
    std::uint8_t scan = 0;
};

// A key ready to post: its code and scan code, its own extended bit, and its modifiers.
struct KeyPlan {
    std::uint8_t vk = 0;
    std::uint8_t scan = 0;
    bool extended = false;
    Modifier alt, shift, ctrl;
};

void Yield(KeySendState& s) {
    Message m;
    s.desktop.PeekMessage(m, s.mainWindow, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
}

std::uint32_t KeyData(std::uint8_t scan, bool extended, bool alt, bool release) {
    std::uint32_t l = kRepeatOne | static_cast<std::uint32_t>(scan) << 16;
    if (extended) l |= kExtendedBit;
    if (alt) l |= kAltContext;
    if (release) l |= kReleaseBits;
    return l;
}

// The scan code of a plain character: that of its OEM form's key, or its own key's when the
// OEM form has none.
std::uint8_t CharScanCode(unsigned char ch, std::uint8_t vk) {
    const std::uint32_t oem = OemKeyScan(AnsiToOemChar(ch));
    const std::uint32_t scan = oem == 0xFFFFFFFFu ? MapVirtualKey(vk) : (oem & 0xFFFF);
    return static_cast<std::uint8_t>(scan & 0xFF);
}

// false when no key types the character (it then goes as WM_CHAR).
bool PlanKey(const KeySendState& s, const ParsedKey& key, KeyPlan& plan) {
    const KeyModifiers& m = key.mods;
    plan.alt = Modifier{m.alt || m.rightAlt, m.rightAlt, VK_MENU, s.altScan};
    plan.shift = Modifier{m.shift || m.rightShift, m.rightShift, VK_SHIFT, s.shiftScan};
    plan.ctrl = Modifier{m.ctrl || m.rightCtrl, m.rightCtrl, VK_CONTROL, s.ctrlScan};
    plan.extended = key.extended;
    if (key.named) {
        plan.vk = key.vk;
        plan.scan = static_cast<std::uint8_t>(MapVirtualKey(key.vk) & 0xFF);
        return true;
    }
    const std::uint16_t scan = VkKeyScan(key.ch);
    if (scan == kNoKey) return false;
    plan.vk = static_cast<std::uint8_t>(scan & 0xFF);
    const std::uint16_t needs = scan >> 8;
    plan.shift.on = plan.shift.on || (needs & kKeyShift) != 0;
    plan.ctrl.on = plan.ctrl.on || (needs & kKeyCtrl) != 0;
    plan.alt.on = plan.alt.on || (needs & kKeyAlt) != 0;
    plan.scan = CharScanCode(key.ch, plan.vk);
    return true;
}

// Writes the copy back. Ctrl+Break's toggle stays the user's: a break that came while the string
// goes out is not taken back by the older copy.
void WriteKeyState(KeySendState& s) {
    KeyboardState live;
    s.desktop.GetKeyboardState(live);
    s.keys[VK_CANCEL] = live[VK_CANCEL];
    s.desktop.SetKeyboardState(s.keys);
}

void PressModifier(KeySendState& s, Hwnd target, const Modifier& mod, std::uint16_t msg, bool alt) {
    if (!mod.on) return;
    s.desktop.PostMessage(target, msg, mod.vk, KeyData(mod.scan, mod.extended, alt, false));
    s.keys[mod.vk] = kKeyDown;
    WriteKeyState(s);
    Yield(s);
}

void ReleaseModifier(KeySendState& s, Hwnd target, const Modifier& mod, std::uint16_t msg, bool alt) {
    if (!mod.on) return;
    s.desktop.PostMessage(target, msg, mod.vk, KeyData(mod.scan, mod.extended, alt, true));
    s.keys[mod.vk] = 0;
    WriteKeyState(s);
    Yield(s);
}

// Presses Alt, Shift, Ctrl, the key; releases the key, Ctrl, Shift, Alt. With Alt the messages
// are the system ones, except the Alt press itself, which is a plain key-down as the user's is.
void PostTranslatedKey(KeySendState& s, Hwnd target, const KeyPlan& p) {
    const bool alt = p.alt.on;
    const std::uint16_t down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const std::uint16_t up = alt ? WM_SYSKEYUP : WM_KEYUP;
    PressModifier(s, target, p.alt, WM_KEYDOWN, alt);
    PressModifier(s, target, p.shift, down, alt);
    PressModifier(s, target, p.ctrl, down, alt);
    WriteKeyState(s);
    s.desktop.PostMessage(target, down, p.vk, KeyData(p.scan, p.extended, alt, false));
    Yield(s);
    s.desktop.PostMessage(target, up, p.vk, KeyData(p.scan, p.extended, alt, true));
    Yield(s);
    ReleaseModifier(s, target, p.ctrl, up, alt);
    ReleaseModifier(s, target, p.shift, up, alt);
    if (alt)
        s.desktop.PostMessage(target, WM_SYSKEYUP, VK_MENU, KeyData(p.alt.scan, p.alt.extended, true, true));
}

}  // namespace

void BeginKeySending(KeySendState& s) {
    s.altScan = static_cast<std::uint8_t>(MapVirtualKey(VK_MENU) & 0xFF);
    s.ctrlScan = static_cast<std::uint8_t>(MapVirtualKey(VK_CONTROL) & 0xFF);
    s.shiftScan = static_cast<std::uint8_t>(MapVirtualKey(VK_SHIFT) & 0xFF);
    s.desktop.GetKeyboardState(s.keys);
}

Hwnd KeyTarget(const Desktop& desktop) {
    Hwnd h = desktop.GetFocus();
    if (h == 0) h = desktop.GetActiveWindow();
    while (h != 0) {
        const Hwnd owner = desktop.GetWindow(h, GW_OWNER);
        if (owner == 0) break;
        h = owner;
    }
    return h;
}

void SendOneKey(KeySendState& s, Hwnd target, const ParsedKey& key) {
    KeyPlan plan;
    if (PlanKey(s, key, plan)) {
        PostTranslatedKey(s, target, plan);
    } else {
        s.desktop.PostMessage(target, WM_CHAR, key.ch, kUntypableCharData);
    }
    // Every key ends with the three modifiers released in the state the target sees.
    s.keys[VK_MENU] = s.keys[VK_SHIFT] = s.keys[VK_CONTROL] = 0;
    WriteKeyState(s);
    Yield(s);
}

}  // namespace qv
