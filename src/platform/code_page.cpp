// Windows-1252 to code page 437 table, UTF-8 to Windows-1252, and whole-text case conversion
// (see code_page.h).
#include "platform/code_page.h"

#include <array>
#include <cstdint>

#include "platform/ansi_case.h"

namespace qv {
namespace {

// OEM codes of ANSI 0x80 to 0xFF, row by row of sixteen.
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

// The characters of ANSI 0x80 to 0x9F; 0 marks the five codes that hold none.
constexpr std::array<std::uint16_t, 32> kAnsiHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The ANSI code of a character, or -1 when it has none.
int AnsiOfCodePoint(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kAnsiHighControls.size(); ++i)
        if (kAnsiHighControls[i] != 0 && kAnsiHighControls[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes one UTF-8 character at text[i]: its length, or 0 when the bytes there are not a
// well-formed character.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1Fu, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0Fu, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (byte(i + k) & 0x3Fu);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return cp < min || cp > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    std::uint32_t cp = 0;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n)
        if ((n = DecodeUtf8(text, i, cp)) == 0) return false;
    return true;
}

std::string Utf8ToAnsi(std::string_view utf8, std::vector<UnmappedChar>& unmapped) {
    std::string ansi;
    ansi.reserve(utf8.size());
    std::uint32_t cp = 0;
    for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) {
        n = DecodeUtf8(utf8, i, cp);
        if (n == 0) {  // not UTF-8 after all: the byte stands for itself
            n = 1;
            ansi.push_back(utf8[i]);
            continue;
        }
        const int code = AnsiOfCodePoint(cp);
        if (code < 0) unmapped.push_back({i, cp});
        ansi.push_back(code < 0 ? '?' : static_cast<char>(code));
    }
    return ansi;
}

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
