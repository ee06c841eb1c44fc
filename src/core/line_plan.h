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

// The plan of the statement that begins at offset in the statement plan was made for.
LinePlan& NestedPlan(LinePlan& plan, std::uint16_t offset);

}  // namespace qv
