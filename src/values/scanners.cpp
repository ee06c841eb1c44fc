// Token and variable-reference scanners.
#include "values/scanners.h"

#include <array>
#include <string_view>

#include "state/status.h"
#include "values/int_eval.h"
#include "values/variables.h"

namespace qv {

namespace {

// The characters that end a token, and the end of the text, as a table: every token of every
// line is scanned.
constexpr std::array<bool, 256> BuildTokenStops() {
    std::array<bool, 256> stops{};
    for (unsigned char c : std::string_view(" ,!@#$+-*/%&])(\"0123456789")) stops[c] = true;
    stops[0] = true;
    return stops;
}

constexpr std::array<bool, 256> kTokenStops = BuildTokenStops();

bool StopsToken(char c) {
    return kTokenStops[static_cast<unsigned char>(c)];
}

std::uint16_t SigilType(char c) {
    switch (c) {
        case '#':
            return VT_INT;
        case '$':
            return VT_STRING;
        case '@':
            return VT_HANDLE;
        case '!':
            return VT_LONG;
        default:
            return 0;
    }
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// `[expr]` at text[open]; type already holds the family. Kept out of line: inlined, it makes
// every scan of a plain letter variable pay for the registers the index's evaluation needs.
[[gnu::noinline]] int ScanElementRef(Context& ctx, const char* text, int open, std::uint16_t& index,
                                     std::uint16_t& type) {
    type = static_cast<std::uint16_t>(type | VT_ARRAY);
    int inner = open + 1;
    std::int32_t value = 0;
    NumWidth width;
    int r = EvalIntExpr(ctx, text + inner, value, width);
    if (r == ST_PARAMETER_ERROR) {
        type = 0;
        return inner;
    }
    // Any other failure of the index (a division by zero) is the reference's failure.
    if (IsStatusResult(r)) return r;
    index = static_cast<std::uint16_t>(ElementIndex(value));
    if (r == POS_END) return ST_MISSING_BRACKET;
    int p = inner + r;
    while (text[p] != ']') {
        if (text[p] == '\0') return ST_MISSING_BRACKET;
        ++p;
    }
    return AtOffset(p + 1, NextToken(text + p + 1));
}

}  // namespace

int NextToken(const char* text) {
    int p = 0;
    while (!StopsToken(text[p])) ++p;
    if (text[p] == '\0') return POS_END;
    while (text[p] == ' ' || text[p] == ',') ++p;
    return text[p] == '\0' ? POS_END : p;
}

int SkipSpaces(const char* text) {
    int p = 0;
    while (text[p] == ' ') ++p;
    return text[p] == '\0' ? POS_END : p;
}

int ScanVariableRef(Context& ctx, const char* text, std::uint16_t& index, std::uint16_t& type) {
    index = 0;
    type = SigilType(text[0]);
    if (type == 0) return 0;
    int p = 1;
    while (text[p] == ' ') ++p;
    if (text[p] == '\0') return ST_PARAMETER_ERROR;
    if (text[p] == '[') return ScanElementRef(ctx, text, p, index, type);
    if (IsLetter(text[p])) {
        index = static_cast<std::uint16_t>((text[p] | 0x20) - 'a');
        return AtOffset(p, NextToken(text + p));
    }
    type = 0;
    return p;
}

}  // namespace qv
