// The integer expression evaluator: literals, integer and long variables, integer keywords,
// + - * / % in two precedence levels and parentheses, in 32-bit arithmetic that wraps around.
#pragma once

#include <cstdint>

namespace qv {

struct Context;

enum NumWidth : std::uint8_t { NUM_SHORT = 128, NUM_LONG = 129 };

constexpr NumWidth WidthOf(std::int32_t v) {
    return v >= -32768 && v <= 32767 ? NUM_SHORT : NUM_LONG;
}

// Both return a position, POS_END or a Status; value and width are meaningful only on success.
int EvalIntExpr(Context& ctx, const char* text, std::int32_t& value, NumWidth& width);
int ReadIntOperand(Context& ctx, const char* text, std::int32_t& value, NumWidth& width);

}  // namespace qv
