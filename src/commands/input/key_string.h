// Reading a key string, one key at a time: modifier options after slashes (/a Alt, /c Ctrl,
// /s Shift, /e extended), a name in braces looked up in the key-name table, or a plain
// character. What each command then sends for the key is its own; the two dialects differ only
// in what a slash before another character means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv {

enum class KeyDialect : std::uint8_t {
    // A slash before any other character drops the slash; the character is then read as a key,
    // so a brace after it still begins a name.
    SendKeys,
    // A slash before any other character makes that character a plain key, a brace included.
    Type,
};

// Which options were given: an option after /e names the right-hand key (and takes the /e),
// one without it the plain key. A key string may give both for the same modifier.
struct KeyModifiers {
    bool alt = false, ctrl = false, shift = false;
    bool rightAlt = false, rightCtrl = false, rightShift = false;
};

struct ParsedKey {
    KeyModifiers mods;
    bool named = false;     // a name in braces: vk holds its code
    bool knownName = true;  // false: a name the key-name table lacks (vk is then VK_SHIFT)
    std::uint8_t vk = 0;
    unsigned char ch = 0;   // a plain character
    bool extended = false;  // a /e that no modifier took marks the key itself
    bool missing = false;   // the string ended after options: there is no key
    // A slash before a character that is no option (nor a second slash) was dropped: "/t" types
    // t, which a script that meant the slash did not want.
    bool straySlash = false;
};

// Reads the key at pos and moves pos past its last character. pos < text.size() on entry.
ParsedKey ReadKey(std::string_view text, std::size_t& pos, KeyDialect dialect);

// The key's virtual key on the keyboard layout and its modifiers: a named key's code and options,
// or the layout's key for a plain character with the modifiers that character needs added to
// the options; false when no key of the layout types the character.
bool KeyOnLayout(const ParsedKey& key, std::uint8_t& vk, KeyModifiers& mods);

}  // namespace qv
