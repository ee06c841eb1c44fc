// String expressions kept in a form that needs no reading of text (values/string_plan.h makes
// and evaluates them): quoted literals, plain string variables and MID of a plain string
// variable, joined by &.
#pragma once

#include <cstdint>
#include <string>

#include "state/int_plan.h"

namespace qv {

constexpr int kMaxPlannedStrings = 8;

enum class StringTermKind : std::uint8_t { Literal, Variable, Mid };

struct StringTerm {
    StringTermKind kind = StringTermKind::Literal;
    std::uint16_t index = 0;   // the letter of the string variable (Variable, Mid)
    IntTerm start{}, count{};  // Mid's numbers
    std::string literal;       // a literal's value ("" read as one quote)
};

struct StringPlan {
    int count = 0;
    StringTerm terms[kMaxPlannedStrings];
};

}  // namespace qv
