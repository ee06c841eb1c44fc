// Integer expressions kept in a form that needs no reading of text: literals, plain number
// variables and the LENGTH of a plain string variable, joined by + - * / %. Such an expression has the same
// shape whatever the variables hold, so its form, made once from the text, gives what the evaluator gives for
// that text.
#pragma once

#include <cstdint>

#include "state/int_plan.h"

namespace qv {

struct Context;

// True, with plan filled, when the integer expression at text has that form and ends at the end
// of the text or at a character that is no operator; false for anything else (keywords, element
// references, signs, brackets, a comma or a `)` after an operand, more than kMaxPlannedTerms).
bool CompileIntExpr(const char* text, IntPlan& plan);

// One operand of that form at text into term (its op left as it was): the position of what
// follows it, as the scanners give it, or -1 for an operand of another form.
int CompileIntOperand(const char* text, IntTerm& term);
std::int32_t IntOperandValue(const Context& ctx, const IntTerm& term);

// The value of the expression: 0, or ST_DIVIDE_BY_ZERO / ST_REMAINDER_BY_ZERO as the evaluator
// would report them.
int EvalIntPlan(const Context& ctx, const IntPlan& plan, std::int32_t& value);

}  // namespace qv
