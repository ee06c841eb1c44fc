// Integer expressions kept in a form that needs no reading of text (values/int_plan.h makes and
// evaluates them): literals, plain number variables and the LENGTH of a plain string variable,
// joined by + - * / %.
#pragma once

#include <cstdint>

namespace qv {

constexpr int kMaxPlannedTerms = 8;

struct IntTerm {
    char op;              // the operator before the operand; '+' for the first
    std::uint16_t type;   // VT_INT or VT_LONG of a letter variable, VT_STRING for its LENGTH; 0 for a literal
    std::uint16_t index;  // the letter
    std::int32_t literal;
};

struct IntPlan {
    int count = 0;
    bool additive = false;  // only + and -: the terms are summed in order
    IntTerm terms[kMaxPlannedTerms];
};

}  // namespace qv
