// Keys typed on the desktop's keyboard (see send_key_input.h). A control character (a line
// break, a tab) is the key and modifiers the keyboard layout gives it; every other character
// is typed as the character itself, so the receiver gets it whatever the keyboard's layout.
#include "commands/input/send_key_input.h"

#include <string>

namespace qv {
namespace {

constexpr std::uint8_t kNoKey = 0xFF;  // a virtual key no keyboard has, so it cannot be readied

// Characters typed as the layout's key for them (Enter, Tab, Ctrl+letter, Ctrl+Backspace).
bool IsControlChar(unsigned char ch) {
    return ch < 0x20 || ch == 0x7F;
}

struct HeldModifier {
    bool on;
    bool extended;
    std::uint8_t vk;
};

// The named key's code, or that of the control character's key with the modifiers it needs;
// false for a character typed as itself (mods: the options alone).
bool KeyOf(const ParsedKey& key, std::uint8_t& vk, KeyModifiers& mods) {
    mods = key.mods;
    if (!key.named && !IsControlChar(key.ch)) return false;
    if (!KeyOnLayout(key, vk, mods)) vk = kNoKey;
    return true;
}

}  // namespace

bool BeginTypingKeys(Desktop& desktop, std::string_view text) {
    std::string chars, vks;
    for (std::size_t pos = 0; pos < text.size();) {
        const ParsedKey key = ReadKey(text, pos, KeyDialect::Type);
        std::uint8_t vk = 0;
        KeyModifiers mods;
        if (KeyOf(key, vk, mods))
            vks.push_back(static_cast<char>(vk));
        else
            chars.push_back(static_cast<char>(key.ch));
    }
    return desktop.BeginKeyInput(chars, vks);
}

void TypeOneKey(Desktop& desktop, const ParsedKey& key) {
    std::uint8_t vk = 0;
    KeyModifiers m;
    const bool isKey = KeyOf(key, vk, m);
    const HeldModifier mods[] = {{m.alt || m.rightAlt, m.rightAlt, VK_MENU},
                                 {m.shift || m.rightShift, m.rightShift, VK_SHIFT},
                                 {m.ctrl || m.rightCtrl, m.rightCtrl, VK_CONTROL}};
    for (const HeldModifier& mod : mods)
        if (mod.on) desktop.KeyInput(mod.vk, mod.extended, true);
    if (isKey) {
        desktop.KeyInput(vk, key.extended, true);
        desktop.KeyInput(vk, key.extended, false);
    } else {
        desktop.CharInput(key.ch);
    }
    for (int i = 2; i >= 0; --i)
        if (mods[i].on) desktop.KeyInput(mods[i].vk, mods[i].extended, false);
}

}  // namespace qv
