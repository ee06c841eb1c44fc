// Parsing through what the parser learned of one statement's text (state/line_plan.h), so that
// the statement, met again, is parsed without reading its text again. A plan holds only what
// follows from the text; values are always read afresh.
#pragma once

#include <cstdint>

#include "state/command_record.h"
#include "state/line_plan.h"
#include "state/status.h"
#include "values/int_plan.h"
#include "values/string_plan.h"

namespace qv {

struct Context;

// ParseStatement of text through its plan, which text must be the text of: the plan is learned
// on the first call and used from then on. Results are those of ParseStatement.
Status ParsePlanned(Context& ctx, const char* text, LinePlan& plan, CommandRecord& rec);

// A fresh plan for the statement that begins at offset, in place of the one kept before.
LinePlan& NewNestedPlan(LinePlan& plan, std::uint16_t offset);

// The plan of the statement that begins at offset in the statement plan was made for. Inline:
// IF asks at every run, and the kept plan almost always fits.
inline LinePlan& NestedPlan(LinePlan& plan, std::uint16_t offset) {
    if (plan.nested && plan.nestedOffset == offset) return *plan.nested;
    return NewNestedPlan(plan, offset);
}

}  // namespace qv
