// The string expression evaluator: quoted literals, string variables, the decimal text of integer
// and long variables, string keywords, joined with & and kept to 255 characters.
#pragma once

#include "dos/text.h"

namespace qv {

struct Context;

// Returns a position, POS_END or a Status (512, 518); out is meaningful only on success.
// Text that begins like an integer expression (#, !, @, a digit) is refused at once.
int EvalStringExpr(Context& ctx, const char* text, Text& out);

}  // namespace qv
