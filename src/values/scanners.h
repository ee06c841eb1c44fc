// The lexical rules of the language: where the next token begins, and variable references.
// Results are positions (0..255, from the start of the text given), POS_END, or a Status >= 512.
#pragma once

#include <cstdint>

namespace qv {

struct Context;

constexpr int POS_END = 256;

constexpr bool IsStatusResult(int result) {
    return result > POS_END;
}

// The position of the token after the one that text begins with, or POS_END.
int NextToken(const char* text);
// The position of the first character that is not a space, or POS_END.
int SkipSpaces(const char* text);
// A variable reference at the start of text: its type (0 when there is none) and index.
int ScanVariableRef(Context& ctx, const char* text, std::uint16_t& index, std::uint16_t& type);

// Offsets a result found at `base` within a text so it counts from the text's start.
constexpr int AtOffset(int base, int result) {
    return result == POS_END || IsStatusResult(result) ? result : base + result;
}

}  // namespace qv
