// KeyNameTable: the names a key string may give in braces, with their virtual-key codes, shared
// by the commands that read key strings. Order matters: a name is found by the first entry
// whose whole name begins the text, so the longer function keys come before F1 and F2.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

struct KeyNameEntry {
    const char* name;  // upper case, at most 8 characters
    std::uint8_t vk;
};

// The virtual-key code of the first entry whose name begins text (a letter of the text also
// matches the table's upper case when it is exactly 32 greater); VK_SHIFT when none does, so an
// unknown name types nothing.
std::uint8_t LookUpKeyName(std::string_view text);

// The same lookup, telling a name the table lacks apart from SHIFT: false when no entry matches.
bool FindKeyName(std::string_view text, std::uint8_t& vk);

}  // namespace qv
