// The Windows-1252 to Unicode table (see ansi_unicode.h).
#include "platform/ansi_unicode.h"

#include <array>

#include "platform/code_page.h"

namespace qv {
namespace {

// 0x80 to 0x9F are the only codes that differ from Latin-1; 0 marks an undefined code.
constexpr std::array<char32_t, 32> kAnsiHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Doubles as the decoder's failure mark, so a well-formed U+FFFD in the input is treated like a
// malformed byte: '?' from Utf8ToAnsi, false from Utf8ToAnsiExact.
constexpr char32_t kReplacement = 0xFFFD;

// The length of the UTF-8 sequence that starts with lead and the bits the lead carries; 0 for
// a byte that cannot start one.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1Fu;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0Fu;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07u;
        return 4;
    }
    // Continuation bytes (0x80 to 0xBF) and 0xF8 to 0xFF match no pattern above; bits stays as the
    // caller set it.
    return 0;
}

// Decodes the code point at pos and advances pos past it; kReplacement for a malformed, overlong
// or surrogate sequence (pos then moves by one byte).
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
    // carries the value 0, below 0x80 for length 2, and so is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t code = 0;
    // Needs pos < s.size(); the loops that call this check it first.
    const int n = SequenceLength(static_cast<unsigned char>(s[pos]), code);
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is not read past it.
    if (n == 0 || pos + static_cast<std::size_t>(n) > s.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // Six more bits per byte: E2 82 AC starts with 2, becomes 0x82, then 0x20AC, the euro
        // sign.
        code = (code << 6) | (c & 0x3Fu);
    }
    if (code < kMinimum[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<std::size_t>(n);
    return code;
}

}  // namespace

char32_t AnsiToUnicode(unsigned char ansi) {
    // Code 0 itself also returns 0, so a caller that must tell it from an undefined code has to
    // look at the byte too.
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
        // U+0081 matches the empty slot 1 and gives 0x81, while U+0080 matches nothing, since slot
        // 0 holds the euro sign.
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
        // U+00E9 becomes C3 A9: the top bits, 3, go into the lead and the low six, 0x29, into the
        // continuation byte.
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

unsigned char UnicodeToAnsi(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    // Empty slots are skipped here, so U+0081 falls through to '?', unlike in the two-argument
    // form.
    for (std::size_t i = 0; i < kAnsiHighControls.size(); ++i)
        if (kAnsiHighControls[i] != 0 && kAnsiHighControls[i] == code)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) {
        const char32_t code = AnsiToUnicode(static_cast<unsigned char>(c));
        // A real NUL also maps to 0 and must stay NUL, hence the test on c.
        AppendUtf8(out, code == 0 && c != '\0' ? kReplacement : code);
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string out;
    // Each step consumes at least one byte and adds exactly one, so the result is never longer
    // than the input.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t code = DecodeUtf8(utf8, pos);
        out += static_cast<char>(code == kReplacement ? '?' : UnicodeToAnsi(code));
    }
    return out;
}

std::string AnsiToUtf8Exact(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t code = AnsiToUnicode(byte);
        AppendUtf8(out, code == 0 ? char32_t{byte} : code);
    }
    return out;
}

bool Utf8ToAnsiExact(std::string_view utf8, std::string& ansi) {
    ansi.clear();
    ansi.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t code = DecodeUtf8(utf8, pos);
        unsigned char byte = 0;
        // Malformed bytes decode as U+FFFD, which has no 8-bit form either.
        if (code == kReplacement || !UnicodeToAnsi(code, byte)) return false;
        ansi += static_cast<char>(byte);
    }
    return true;
}

std::string TerminalText(std::string_view ansi) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : ansi) {
        const auto c = static_cast<unsigned char>(ch);
        const char32_t code = AnsiToUnicode(c);
        // A zero code covers NUL and the undefined codes together. ESC (0x1B) comes out as the
        // four characters \x1B, from kHex[1] and kHex[11].
        if (code == 0 || (code < 0x20 && c != '\n' && c != '\t') || code == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            AppendUtf8(out, code);
        }
    }
    return out;
}

std::string AnsiOfHostText(std::string_view text) {
    std::string ansi;
    if (Utf8ToAnsiExact(text, ansi)) return ansi;
    // The exact conversion fails either for a character with no 8-bit form or for malformed UTF-8;
    // IsUtf8 tells the two apart, and in the second case the bytes are kept unchanged.
    return IsUtf8(text) ? Utf8ToAnsi(text) : std::string(text);
}

}  // namespace qv
