// Argument readers shared by the integer and string keywords.
#include "values/keyword_args.h"

#include "values/int_eval.h"
#include "values/string_eval.h"

namespace qv {

namespace {

// pos must name a place inside the text; where the argument ended must leave room for the next.
bool Advance(int& pos, int result, bool more) {
    if (IsStatusResult(result)) return false;
    if (result == POS_END && more) return false;
    pos = AtOffset(pos, result);
    return true;
}

}  // namespace

int ReadIntKeywordText(Context& ctx, const char* afterName, int next, Text& arg) {
    if (next == POS_END) return ST_PARAMETER_ERROR;
    return AtOffset(next, EvalStringExpr(ctx, afterName + next, arg));
}

bool ReadTextArg(Context& ctx, const char* text, int& pos, Text& out, bool more) {
    if (pos == POS_END) return false;
    return Advance(pos, EvalStringExpr(ctx, text + pos, out), more);
}

bool ReadNumberArg(Context& ctx, const char* text, int& pos, std::int32_t& out, bool more) {
    if (pos == POS_END) return false;
    NumWidth width;
    return Advance(pos, EvalIntExpr(ctx, text + pos, out, width), more);
}

bool ReadCountArg(Context& ctx, const char* text, int& pos, std::int16_t& out, bool more) {
    std::int32_t value = 0;
    if (!ReadNumberArg(ctx, text, pos, value, more)) return false;
    out = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
    return true;
}

}  // namespace qv
