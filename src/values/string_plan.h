// String expressions kept in a form that needs no reading of text: quoted literals, plain string
// variables and MID of a plain string variable (its start and count each a literal, a plain
// number variable or the LENGTH of a plain string variable), joined by &, to the end of the
// text. Such an expression has the same shape whatever the variables hold, so its form, made
// once from the text, gives what the evaluator gives for that text.
#pragma once

#include <cstdint>
#include <string>

#include "dos/text.h"
#include "state/string_plan.h"
#include "values/int_plan.h"

namespace qv {

struct Context;

// True, with plan filled, when the string expression at text has that form and the evaluator
// reads it to the end of the text; false for anything else (other keywords, numbers, elements,
// a trailing &, more than kMaxPlannedStrings operands).
bool CompileStringExpr(const char* text, StringPlan& plan);

// The value of the expression, its first 255 characters, into out.
void EvalStringPlan(const Context& ctx, const StringPlan& plan, Text& out);

}  // namespace qv
