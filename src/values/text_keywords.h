// Keywords that work on texts: the length of a text, substrings, a character by its code, and
// case conversion. Substrings never reach outside their text, whatever the counts.
#pragma once

#include <cstdint>
#include <string_view>

#include "dos/text.h"

namespace qv {

struct Context;

// A negative count takes nothing; a count past the text takes all of it.
std::string_view LeftPart(std::string_view text, std::int16_t count);
std::string_view RightPart(std::string_view text, std::int16_t count);
// From the 1-based start on, at most count characters; a start below 1 counts from the first
// character, a start past the end or a negative count takes nothing.
std::string_view MiddlePart(std::string_view text, std::int16_t start, std::int16_t count);

// LENGTH: the number of characters of its argument.
int EvalLength(Context& ctx, const char* afterName, int next, std::int32_t& value);

int EvalRight(Context& ctx, const char* text, Text& out);
int EvalLeft(Context& ctx, const char* text, Text& out);
int EvalMid(Context& ctx, const char* text, Text& out);
// The character of an ANSI code 1..255, nothing for 0, code 255 for -1.
int EvalAnsi(Context& ctx, const char* text, Text& out);
int EvalUppercase(Context& ctx, const char* text, Text& out);
int EvalLowercase(Context& ctx, const char* text, Text& out);

}  // namespace qv
