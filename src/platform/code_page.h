// Code-page tables: Windows-1252 (ANSI) to code page 437 (OEM), UTF-8 to ANSI, and ANSI case
// conversion of whole texts. Plain code, the same for every backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The OEM character for an ANSI one: its own code below 0x80; the same letter or sign where code
// page 437 has it; else the nearest plain character (an accented letter without its accent,
// quotes and dashes as their plain forms); '?' where there is nothing near.
unsigned char AnsiToOemChar(unsigned char ansi);
std::string AnsiToOem(std::string_view ansi);

// Whether text is well-formed UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

// A character of a UTF-8 text that ANSI has no code for.
struct UnmappedChar {
    std::size_t offset = 0;       // of its first byte in the UTF-8 text
    std::uint32_t codePoint = 0;
};

// The ANSI form of a well-formed UTF-8 text: each character becomes its Windows-1252 code, or '?'
// when it has none, and is then listed in unmapped. The result is never longer than the input.
std::string Utf8ToAnsi(std::string_view utf8, std::vector<UnmappedChar>& unmapped);

// Upper and lower case by the ANSI rules, accented letters included (ansi_case.h).
std::string AnsiUpper(std::string_view text);
std::string AnsiLower(std::string_view text);

}  // namespace qv
