// Windows-1252 to code page 437 table and whole-text case conversion (see code_page.h).
#include "dos/code_page.h"

#include <array>

#include "dos/ansi_case.h"

namespace qv {
namespace {

// OEM codes of ANSI 0x80 to 0xFF, row by row of sixteen.
// clang-format off
constexpr std::array<unsigned char, 128> kAnsiToOemHigh = {
    // 0x80: euro, -, low quote, f hook, low quotes, ellipsis, daggers, circumflex, per mille,
    //       S caron, <, OE, -, Z caron, -
    '?', '?', ',', 0x9F, '"', '.', '+', '+', '^', '%', 'S', '<', 'O', '?', 'Z', '?',
    // 0x90: -, quotes, bullet, dashes, tilde, trade mark, s caron, >, oe, -, z caron, Y diaeresis
    '?', '\'', '\'', '"', '"', 0xF9, '-', '-', '~', 'T', 's', '>', 'o', '?', 'z', 'Y',
    // 0xA0: no-break space, inverted !, cent, pound, currency, yen, broken bar, section,
    //       diaeresis, copyright, ordinal a, <<, not, soft hyphen, registered, macron
    0xFF, 0xAD, 0x9B, 0x9C, '?', 0x9D, '|', '?', '"', 'c', 0xA6, 0xAE, 0xAA, '-', 'R', '-',
    // 0xB0: degree, plus-minus, squared, cubed, acute, micro, pilcrow, middle dot, cedilla,
    //       superscript 1, ordinal o, >>, 1/4, 1/2, 3/4, inverted ?
    0xF8, 0xF1, 0xFD, '3', '\'', 0xE6, '?', 0xFA, ',', '1', 0xA7, 0xAF, 0xAC, 0xAB, '?', 0xA8,
    // 0xC0: A grave .. I diaeresis
    'A', 'A', 'A', 'A', 0x8E, 0x8F, 0x92, 0x80, 'E', 0x90, 'E', 'E', 'I', 'I', 'I', 'I',
    // 0xD0: Eth, N tilde, O grave .. O diaeresis, times, O slash, U grave .. U diaeresis, Y acute,
    //       Thorn, sharp s
    'D', 0xA5, 'O', 'O', 'O', 'O', 0x99, 'x', 'O', 'U', 'U', 'U', 0x9A, 'Y', '?', 0xE1,
    // 0xE0: a grave .. i diaeresis
    0x85, 0xA0, 0x83, 'a', 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
    // 0xF0: eth, n tilde, o grave .. o diaeresis, divide, o slash, u grave .. u diaeresis,
    //       y acute, thorn, y diaeresis
    'd', 0xA4, 0x95, 0xA2, 0x93, 'o', 0x94, 0xF6, 'o', 0x97, 0xA3, 0x96, 0x81, 'y', '?', 0x98,
};
// clang-format on

}  // namespace

unsigned char AnsiToOemChar(unsigned char ansi) {
    return ansi < 0x80 ? ansi : kAnsiToOemHigh[ansi - 0x80];
}

std::string AnsiToOem(std::string_view ansi) {
    std::string oem(ansi);
    for (char& c : oem) c = static_cast<char>(AnsiToOemChar(static_cast<unsigned char>(c)));
    return oem;
}

std::string AnsiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AnsiUpperChar(c);
    return out;
}

std::string AnsiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AnsiLowerChar(c);
    return out;
}

}  // namespace qv
