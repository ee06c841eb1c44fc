// String expressions kept in a form that needs no reading of text: quoted literals and plain
// string variables joined by &, to the end of the text. Such an expression has the same shape
// whatever the variables hold, so its form, made once from the text, gives what the evaluator
// gives for that text.
#pragma once

#include <cstdint>
#include <string>

#include "dos/text.h"

namespace qv {

struct Context;

constexpr int kMaxPlannedStrings = 8;

struct StringTerm {
    std::uint16_t index = 0;  // the letter of a string variable
    bool isVariable = false;
    std::string literal;      // a literal's value ("" read as one quote)
};

struct StringPlan {
    int count = 0;
    StringTerm terms[kMaxPlannedStrings];
};

// True, with plan filled, when the string expression at text has that form and the evaluator
// reads it to the end of the text; false for anything else (keywords, numbers, elements, a
// trailing &, more than kMaxPlannedStrings operands).
bool CompileStringExpr(const char* text, StringPlan& plan);

// The value of the expression, its first 255 characters, into out.
void EvalStringPlan(const Context& ctx, const StringPlan& plan, Text& out);

}  // namespace qv
