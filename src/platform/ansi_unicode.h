// Windows-1252 (the program's 8-bit text) in Unicode terms, for showing texts where the outside
// world speaks UTF-8 (a terminal) or Unicode (the editor). Plain code, the same for every backend.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The Unicode code point of an ANSI character; 0 for the five codes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t AnsiToUnicode(unsigned char ansi);

// The reverse: the ANSI character of a code point, false when Windows-1252 has none. The five
// undefined codes stand for themselves (U+0081 is 0x81 ...), so that text carried through Unicode
// (the editor) gives every byte back as it was.
bool UnicodeToAnsi(char32_t code, unsigned char& ansi);

// The UTF-8 form of one code point (at most U+FFFF is ever needed here, but any is encoded).
void AppendUtf8(std::string& out, char32_t code);

}  // namespace qv
