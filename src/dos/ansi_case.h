// Case mapping of single Windows-1252 (ANSI) characters, accented letters included.
// Shared by the AnsiUpper/AnsiLower services and by every comparison made without regard to case.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qv {

constexpr unsigned char AnsiUpperOf(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0x9A:
            return 0x8A;  // s caron
        case 0x9C:
            return 0x8C;  // oe ligature
        case 0x9E:
            return 0x8E;  // z caron
        case 0xFF:
            return 0x9F;  // y diaeresis
        default:
            return c;
    }
}

// Every character's upper case as a table: comparisons without regard to case run for every
// word of every line.
inline constexpr std::array<unsigned char, 256> kAnsiUpper = [] {
    std::array<unsigned char, 256> upper{};
    for (int c = 0; c < 256; ++c)
        upper[static_cast<std::size_t>(c)] = AnsiUpperOf(static_cast<unsigned char>(c));
    return upper;
}();

constexpr unsigned char AnsiUpperChar(unsigned char c) {
    return kAnsiUpper[c];
}

constexpr unsigned char AnsiLowerChar(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A:
            return 0x9A;
        case 0x8C:
            return 0x9C;
        case 0x8E:
            return 0x9E;
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

constexpr char AnsiUpperChar(char c);

// Two texts equal without regard to case, accented letters included.
constexpr bool AnsiEqualIgnoringCase(std::string_view a, std::string_view b);

constexpr char AnsiUpperChar(char c) {
    return static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c)));
}
constexpr char AnsiLowerChar(char c) {
    return static_cast<char>(AnsiLowerChar(static_cast<unsigned char>(c)));
}

constexpr bool AnsiEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AnsiUpperChar(a[i]) != AnsiUpperChar(b[i])) return false;
    return true;
}

}  // namespace qv
