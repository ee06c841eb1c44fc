// Key strings as scan-code sequences for TYPE (see type_scan_codes.h).
#include "commands/input/type_scan_codes.h"

#include "commands/input/key_string.h"
#include "dos/keyboard_layout.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

constexpr std::uint8_t kExtendedPrefix = 0x00;
constexpr std::uint8_t kReleaseBit = 0x80;
constexpr std::uint8_t kRightShiftOffset = 0x0C;  // the right Shift's code from the left one's

struct ModifierCodes {
    std::uint8_t alt, ctrl, shift;
};

// Which hand of each modifier a key is typed with.
struct Hands {
    bool alt = false, ctrl = false, shift = false;
    bool rightAlt = false, rightCtrl = false, rightShift = false;
};

std::uint8_t Code(std::uint16_t vk) {
    return static_cast<std::uint8_t>(MapVirtualKey(vk) & 0xFF);
}

// A /e taken by a modifier means the right-hand one only.
Hands HandsOf(const KeyModifiers& m) {
    return Hands{m.alt, m.ctrl, m.shift, m.rightAlt, m.rightCtrl, m.rightShift};
}

void AddKey(ScanSequence& seq, std::uint8_t scan, bool extended, const ModifierCodes& mc,
            std::uint8_t release) {
    if (extended && scan == mc.shift) {
        seq.Add(static_cast<std::uint8_t>(mc.shift + kRightShiftOffset + release));
    } else {
        if (extended) seq.Add(kExtendedPrefix);
        seq.Add(static_cast<std::uint8_t>(scan + release));
    }
}

void AddModifiers(ScanSequence& seq, const Hands& h, const ModifierCodes& mc, std::uint8_t release) {
    auto add = [&](std::uint8_t code) { seq.Add(static_cast<std::uint8_t>(code + release)); };
    if (h.alt) add(mc.alt);
    if (h.ctrl) add(mc.ctrl);
    if (h.shift) add(mc.shift);
    if (h.rightAlt) {
        seq.Add(kExtendedPrefix);
        add(mc.alt);
    }
    if (h.rightCtrl) {
        seq.Add(kExtendedPrefix);
        add(mc.ctrl);
    }
    if (h.rightShift) add(static_cast<std::uint8_t>(mc.shift + kRightShiftOffset));
}

TypedKey Sequences(std::uint8_t scan, bool extended, const Hands& h, const ModifierCodes& mc) {
    TypedKey k;
    AddModifiers(k.press, h, mc, 0);
    AddKey(k.press, scan, extended, mc, 0);
    AddKey(k.release, scan, extended, mc, kReleaseBit);
    AddModifiers(k.release, h, mc, kReleaseBit);
    return k;
}

// The virtual key of a parsed key and the modifiers the character itself needs; false when no
// key of the layout types the character.
bool KeyOf(const ParsedKey& key, std::uint16_t& vk, Hands& hands) {
    std::uint8_t code = 0;
    KeyModifiers mods;
    if (!KeyOnLayout(key, code, mods)) return false;
    vk = code;
    hands = HandsOf(mods);
    return true;
}

}  // namespace

Status TranslateTypeString(std::string_view text, TypedKeys& out) {
    out.count = 0;
    const ModifierCodes mc{Code(VK_MENU), Code(VK_CONTROL), Code(VK_SHIFT)};
    std::size_t pos = 0;
    while (pos < text.size()) {
        const ParsedKey key = ReadKey(text, pos, KeyDialect::Type);
        std::uint16_t vk = 0;
        Hands hands;
        if (key.missing || !KeyOf(key, vk, hands)) return ST_INVALID_KEY_OPTION;
        const std::uint8_t scan = Code(vk);
        if (scan == 0 || out.count == kMaxTypedKeys) continue;  // a key with no scan code sends nothing
        out.keys[out.count++] = Sequences(scan, key.extended, hands, mc);
    }
    return ST_OK;
}

}  // namespace qv
