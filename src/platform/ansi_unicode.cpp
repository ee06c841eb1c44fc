// The Windows-1252 to Unicode table (see ansi_unicode.h).
#include "platform/ansi_unicode.h"

#include <array>

namespace qv {
namespace {

// 0x80 to 0x9F are the only codes that differ from Latin-1; 0 marks an undefined code.
constexpr std::array<char32_t, 32> kAnsiHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

char32_t AnsiToUnicode(unsigned char ansi) {
    if (ansi >= 0x80 && ansi < 0xA0) return kAnsiHighControls[ansi - 0x80];
    return ansi;
}

bool UnicodeToAnsi(char32_t code, unsigned char& ansi) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        ansi = static_cast<unsigned char>(code);
        return true;
    }
    for (std::size_t i = 0; i < kAnsiHighControls.size(); ++i) {
        const bool undefined = kAnsiHighControls[i] == 0;
        if ((undefined && code == 0x80 + i) || (!undefined && code == kAnsiHighControls[i])) {
            ansi = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace qv
