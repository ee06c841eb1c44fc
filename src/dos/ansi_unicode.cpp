// The Windows-1252 table and the UTF-8 decoder (see ansi_unicode.h for the policy).
#include "dos/ansi_unicode.h"

#include <array>

namespace qv {
namespace {

// 0x80 to 0x9F are the only codes that differ from Latin-1; 0 marks an undefined code.
constexpr std::array<char32_t, 32> kAnsiHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Decodes one UTF-8 character at text[i]: its length, or 0 when the bytes there are not a
// well-formed character (a lead that cannot start one, a sequence cut short, an overlong form, a
// surrogate, or past U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    // The caller must pass i inside text, since the lead byte is read unchecked. cp is scratch: it
    // may be overwritten even when the result is 0, so read it only after a nonzero length.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms. min is
        // the smallest code that needs this length.
        length = 2, cp = lead & 0x1Fu, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0Fu, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a sequence cut short.
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC,
        // the euro sign.
        cp = cp << 6 | (byte(i + k) & 0x3Fu);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // The lead ranges alone do not settle this: E0 80 80 decodes to 0, below its min of 0x800, and
    // F4 90 80 80 to 0x110000.
    return cp < min || cp > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

char32_t AnsiToUnicode(unsigned char ansi) {
    if (ansi >= 0x80 && ansi < 0xA0) return kAnsiHighControls[ansi - 0x80];
    return ansi;
}

char32_t AnsiToCodePoint(unsigned char ansi) {
    const char32_t code = AnsiToUnicode(ansi);
    // Byte 0 also takes the first branch and still yields 0.
    return code == 0 ? char32_t{ansi} : code;
}

bool UnicodeToAnsi(char32_t code, unsigned char& ansi) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        ansi = static_cast<unsigned char>(code);
        return true;
    }
    for (std::size_t i = 0; i < kAnsiHighControls.size(); ++i) {
        const bool undefined = kAnsiHighControls[i] == 0;
        // An undefined slot matches its own number only: U+0081 gives 0x81, while U+0080 matches
        // nothing, because byte 0x80 is the euro sign.
        if ((undefined && code == 0x80 + i) || (!undefined && code == kAnsiHighControls[i])) {
            ansi = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

unsigned char UnicodeToAnsi(char32_t code) {
    unsigned char ansi = '?';
    return UnicodeToAnsi(code, ansi) ? ansi : static_cast<unsigned char>('?');
}

// Takes code as valid; surrogates and values past U+10FFFF are not rejected here.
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

bool IsUtf8(std::string_view text) {
    char32_t cp = 0;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n)
        if ((n = DecodeUtf8(text, i, cp)) == 0) return false;
    return true;
}

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) AppendUtf8(out, AnsiToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8, std::vector<UnmappedChar>& unmapped) {
    std::string ansi;
    ansi.reserve(utf8.size());
    char32_t cp = 0;
    for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) {
        n = DecodeUtf8(utf8, i, cp);
        if (n == 0) {  // not UTF-8 here: the byte stands for itself
            // Stepping one byte lets decoding resume at the next: E9 41 gives E9 unchanged, then
            // A.
            n = 1;
            ansi.push_back(utf8[i]);
            continue;
        }
        unsigned char byte = '?';
        // A failed lookup leaves byte untouched, so the '?' set above is what gets stored.
        // unmapped is appended to, never cleared.
        if (!UnicodeToAnsi(cp, byte)) unmapped.push_back({i, static_cast<std::uint32_t>(cp)});
        ansi.push_back(static_cast<char>(byte));
    }
    return ansi;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::vector<UnmappedChar> unmapped;
    return Utf8ToAnsi(utf8, unmapped);
}

bool Utf8ToAnsiExact(std::string_view utf8, std::string& ansi) {
    ansi.clear();
    ansi.reserve(utf8.size());
    char32_t cp = 0;
    for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) {
        unsigned char byte = 0;
        // Decoding has to come first, as it fills the cp that the lookup reads. On failure ansi
        // keeps the part converted so far.
        if ((n = DecodeUtf8(utf8, i, cp)) == 0 || !UnicodeToAnsi(cp, byte)) return false;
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
        // Zero covers both the NUL byte and the undefined codes. Byte 0x1B comes out as \x1B, and
        // 0x81 as \x81.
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
    // The choice is made for the text as a whole: C3 A9 FF is malformed, so all three bytes stay,
    // where Utf8ToAnsi would turn the first two into E9.
    return IsUtf8(text) ? Utf8ToAnsi(text) : std::string(text);
}

}  // namespace qv
