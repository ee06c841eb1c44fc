// The key-string reader (see key_string.h).
#include "commands/input/key_string.h"

#include "commands/input/key_name_table.h"
#include "dos/keyboard_layout.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

// One option letter; false when c is no option.
bool ApplyOption(char c, KeyModifiers& mods, bool& pendingExtended) {
    const char option = static_cast<char>(c | 0x20);  // either case; only letters land on these
    if (option == 'e') {
        pendingExtended = true;
        return true;
    }
    bool* plain = option == 'a'   ? &mods.alt
                  : option == 'c' ? &mods.ctrl
                  : option == 's' ? &mods.shift
                                  : nullptr;
    bool* right = option == 'a' ? &mods.rightAlt : option == 'c' ? &mods.rightCtrl : &mods.rightShift;
    if (plain == nullptr) return false;
    *(pendingExtended ? right : plain) = true;
    pendingExtended = false;
    return true;
}

// A name in braces from pos (at the brace): blanks skipped, the name looked up, everything up
// to and with the closing brace passed over (or the rest of the string when there is none).
void ReadName(std::string_view text, std::size_t& pos, ParsedKey& key) {
    ++pos;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    key.named = true;
    key.vk = VK_SHIFT;
    key.knownName = FindKeyName(text.substr(pos), key.vk);
    const std::size_t close = text.find('}', pos);
    pos = close == std::string_view::npos ? text.size() : close + 1;
}

}  // namespace

ParsedKey ReadKey(std::string_view text, std::size_t& pos, KeyDialect dialect) {
    ParsedKey key;
    bool pendingExtended = false;
    bool quoted = false;  // a slash made the next character a plain key
    while (pos < text.size() && text[pos] == '/') {
        if (pos + 1 < text.size() && ApplyOption(text[pos + 1], key.mods, pendingExtended)) {
            pos += 2;
            continue;
        }
        ++pos;  // a slash before anything else is dropped; that character is the key
        quoted = dialect == KeyDialect::Type;
        // Only "//" and, where a slash quotes a brace, "/{" give the slash a use.
        key.straySlash = pos >= text.size() || (text[pos] != '/' && !(quoted && text[pos] == '{'));
        break;
    }
    key.extended = pendingExtended;
    if (pos >= text.size()) {
        key.missing = true;
        return key;
    }
    if (!quoted && text[pos] == '{') {
        ReadName(text, pos, key);
    } else {
        key.ch = static_cast<unsigned char>(text[pos]);
        ++pos;
    }
    return key;
}

bool KeyOnLayout(const ParsedKey& key, std::uint8_t& vk, KeyModifiers& mods) {
    mods = key.mods;
    if (key.named) {
        vk = key.vk;
        return true;
    }
    LayoutKey layout;
    if (!LayoutKeyOf(key.ch, layout)) return false;
    vk = layout.vk;
    mods.shift = mods.shift || layout.shift;
    mods.ctrl = mods.ctrl || layout.ctrl;
    mods.alt = mods.alt || layout.alt;
    return true;
}

}  // namespace qv
