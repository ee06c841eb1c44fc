// What every keyword shares: how a keyword without arguments ends, and how the arguments of a
// keyword are read one after another. Positions count from the text the keyword was given.
#pragma once

#include <cstdint>
#include <optional>

#include "dos/text.h"
#include "state/status.h"
#include "values/scanners.h"

namespace qv {

struct Context;

// An integer keyword's value, or nullopt when the service it reads is not there.
using IntValueFn = std::optional<std::int32_t> (*)(Context& ctx);
// A string keyword's text; false when it cannot be had.
using TextValueFn = bool (*)(Context& ctx, Text& out);

// An integer keyword without an argument ends where NextToken after its name points.
template <IntValueFn F>
int PlainIntKeyword(Context& ctx, const char*, int next, std::int32_t& value) {
    std::optional<std::int32_t> v = F(ctx);
    if (!v) return ST_PARAMETER_ERROR;
    value = *v;
    return next;
}

// A string keyword without arguments ends after its whole word (TIMEOUT reads as TIME).
template <TextValueFn F>
int PlainTextKeyword(Context& ctx, const char* text, Text& out) {
    if (!F(ctx, out)) return ST_PARAMETER_ERROR;
    return NextToken(text);
}

// The string argument of an integer keyword, which begins at next (counted from afterName) and
// takes a whole & chain. Returns where it ended, POS_END, or the argument's failure status.
int ReadIntKeywordText(Context& ctx, const char* afterName, int next, Text& arg);

// The arguments of a string keyword. pos is where the argument begins; on success it becomes
// where the argument ended (a position or POS_END). An argument that must be followed by
// another (more) fails when it reaches the end of the line. Any failure is reported as false.
bool ReadTextArg(Context& ctx, const char* text, int& pos, Text& out, bool more);
// A count or start position: the low 16 bits of the value, signed.
bool ReadCountArg(Context& ctx, const char* text, int& pos, std::int16_t& out, bool more);
// A number checked on its full value.
bool ReadNumberArg(Context& ctx, const char* text, int& pos, std::int32_t& out, bool more);

}  // namespace qv
