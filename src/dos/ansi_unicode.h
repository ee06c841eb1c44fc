// The one Windows-1252 codec: the program's 8-bit text in Unicode terms, both ways, for texts that
// meet an outside world speaking UTF-8 (files, terminals, X titles, Qt). Plain code, one table and
// one UTF-8 decoder, so every way in and out treats a byte alike.
//
// The policy, which loses nothing the user had:
// - Every byte has a code point: Windows-1252's character, or for the five codes it leaves
//   undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) the C1 control of the same number (0x81 is U+0081).
//   So every ANSI text has exactly one UTF-8 form and comes back from it byte for byte.
// - A character with no 8-bit form becomes '?' (listed where the caller asks), or makes an exact
//   conversion fail.
// - Malformed UTF-8: a byte that does not start a well-formed sequence (shortest form, no
//   surrogate, at most U+10FFFF, not cut short) stands for itself as an ANSI byte, as text that is
//   not UTF-8 is taken as ANSI already; an exact conversion fails instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The Windows-1252 character of a byte; 0 for the five undefined codes (they have no character,
// so no key or glyph stands for them).
char32_t AnsiToUnicode(unsigned char ansi);

// The code point a byte travels as: its character, or for an undefined code its own number.
char32_t AnsiToCodePoint(unsigned char ansi);

// The reverse of AnsiToCodePoint: the byte of a code point, false when it has none.
bool UnicodeToAnsi(char32_t code, unsigned char& ansi);

// The same, with '?' for a code point that has no byte.
unsigned char UnicodeToAnsi(char32_t code);

// The UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t code);

// Whether text is well-formed UTF-8 as a whole.
bool IsUtf8(std::string_view text);

// A whole ANSI text in UTF-8; every byte has its one form.
std::string AnsiToUtf8(std::string_view ansi);
// The same conversion, under the name that pairs with Utf8ToAnsiExact.
inline std::string AnsiToUtf8Exact(std::string_view ansi) {
    return AnsiToUtf8(ansi);
}

// A character of a UTF-8 text that ANSI has no code for.
struct UnmappedChar {
    std::size_t offset = 0;  // of its first byte in the UTF-8 text
    std::uint32_t codePoint = 0;
};

// A UTF-8 text in ANSI: '?' for each character with no 8-bit form (then listed in unmapped), a
// malformed byte as itself. The result is never longer than the input.
std::string Utf8ToAnsi(std::string_view utf8, std::vector<UnmappedChar>& unmapped);
std::string Utf8ToAnsi(std::string_view utf8);

// The exact reverse of AnsiToUtf8, for names that must come back as they went: false, and ansi
// unspecified, for malformed UTF-8 or a character with no 8-bit form.
bool Utf8ToAnsiExact(std::string_view utf8, std::string& ansi);

// A text from the host (a command-line word, a path) in ANSI: UTF-8 as Utf8ToAnsiExact gives it,
// or '?' for each character with no 8-bit form; a text that is not UTF-8 is taken as ANSI already.
std::string AnsiOfHostText(std::string_view text);

// A text as a terminal shows it: UTF-8, with control characters other than line feed and tab
// (and the codes Windows-1252 leaves undefined) written as \xHH, so a text cannot steer the
// terminal.
std::string TerminalText(std::string_view ansi);

}  // namespace qv
