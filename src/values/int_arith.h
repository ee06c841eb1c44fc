// The arithmetic of integer expressions: 32-bit operations that wrap (done on unsigned values so
// the wrap is defined), and the left-to-right combination of operands with * / % above + -.
#pragma once

#include <cstdint>

#include "state/status.h"

namespace qv {

constexpr std::int32_t WrapInt(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return WrapInt(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
    return WrapInt(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingMul(std::int32_t a, std::int32_t b) {
    return WrapInt(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr bool IsAdditive(char c) {
    return c == '+' || c == '-';
}
constexpr bool IsMultiplicative(char c) {
    return c == '*' || c == '/' || c == '%';
}

// The running value of an expression: each operand is taken with the operator that follows it
// ('\0' after the last), so a product is finished before it is added.
struct IntAccumulator {
    std::int32_t total = 0;
    std::int32_t term = 0;
    char termSign = '+';
    char pending = '+';

    // False, with the status, for a division or remainder by zero.
    bool Take(std::int32_t operand, char next, int& status) {
        if (IsAdditive(pending)) {
            if (IsMultiplicative(next)) {
                term = operand;
                termSign = pending;
            } else {
                total = pending == '+' ? WrappingAdd(total, operand) : WrappingSub(total, operand);
            }
        } else {
            if (!ApplyMultiplicative(operand, status)) return false;
            if (!IsMultiplicative(next))
                total = termSign == '+' ? WrappingAdd(total, term) : WrappingSub(total, term);
        }
        pending = next;
        return true;
    }

  private:
    bool ApplyMultiplicative(std::int32_t operand, int& status) {
        if (pending == '*') {
            term = WrappingMul(term, operand);
        } else if (operand == 0) {
            status = pending == '/' ? ST_DIVIDE_BY_ZERO : ST_REMAINDER_BY_ZERO;
            return false;
        } else if (operand == -1) {
            // The one quotient that does not fit (-2^31 / -1) wraps to -2^31.
            term = pending == '/' ? WrappingSub(0, term) : 0;
        } else {
            term = pending == '/' ? term / operand : term % operand;
        }
        return true;
    }
};

}  // namespace qv
