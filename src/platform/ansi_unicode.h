// Windows-1252 (the program's 8-bit text) in Unicode terms, both ways, for texts that meet an
// outside world speaking UTF-8 (a terminal, X window titles). Plain code, one table.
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

// The ANSI character of a code point; '?' for one that Windows-1252 has no character for.
unsigned char UnicodeToAnsi(char32_t code);

// A whole ANSI text in UTF-8 (an undefined code becomes U+FFFD).
std::string AnsiToUtf8(std::string_view ansi);

// A UTF-8 text in ANSI: each character with no 8-bit form, and each malformed byte, becomes '?'.
std::string Utf8ToAnsi(std::string_view utf8);

// The exact pair, for names that must come back as they went: the five undefined codes travel as
// the code points of their own numbers (0x81 is U+0081), so every ANSI text has one UTF-8 form and
// Utf8ToAnsiExact gives it back. Utf8ToAnsiExact is false, and ansi unspecified, for malformed
// UTF-8 or a character with no 8-bit form.
std::string AnsiToUtf8Exact(std::string_view ansi);
bool Utf8ToAnsiExact(std::string_view utf8, std::string& ansi);

// A text from the host (a command-line word, a path) in ANSI: UTF-8 as Utf8ToAnsiExact gives it,
// or '?' for each character with no 8-bit form; a text that is not UTF-8 is taken as ANSI already.
std::string AnsiOfHostText(std::string_view text);

// A text as a terminal shows it: UTF-8, with control characters other than line feed and tab
// (and the codes Windows-1252 leaves undefined) written as \xHH, so a text cannot steer the
// terminal.
std::string TerminalText(std::string_view ansi);

}  // namespace qv
