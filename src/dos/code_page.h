// Code-page tables: Windows-1252 (ANSI) to code page 437 (OEM), and ANSI case conversion of
// whole texts. Plain code, the same for every backend. ANSI and Unicode: ansi_unicode.h.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The OEM character for an ANSI one: its own code below 0x80; the same letter or sign where code
// page 437 has it; else the nearest plain character (an accented letter without its accent,
// quotes and dashes as their plain forms); '?' where there is nothing near.
unsigned char AnsiToOemChar(unsigned char ansi);
std::string AnsiToOem(std::string_view ansi);

// Upper and lower case by the ANSI rules, accented letters included (ansi_case.h).
std::string AnsiUpper(std::string_view text);
std::string AnsiLower(std::string_view text);

}  // namespace qv
