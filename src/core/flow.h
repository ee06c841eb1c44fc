// Labels: the search that GOTO and ONERR use to turn a label name into a line; and the shape of
// an IF statement, which the checker and the failure reports read as IF itself does.
#pragma once

#include <string_view>

#include "state/command_record.h"
#include "state/line_plan.h"
#include "state/status.h"

namespace qv {

struct Context;

// The index of the first line `:name` (leading spaces allowed; the name compared exactly, with
// case and trailing characters), or lineCount when no line carries it.
int FindLabel(const Context& ctx, std::string_view name);

// How deep a reader of nested IFs (IF ... THEN IF ...) goes: deeper than a 255-character line
// can hold, so only a bound against a mistake, never a limit a script meets.
constexpr int kDeepestIf = 64;

// The IF statement parsed into rec, whatever its condition's value: ST_OK with the argument where
// its command begins (argCount when none follows), or the status IF fails with.
Status IfCommandStart(const Context& ctx, const CommandRecord& rec, int& commandAt);

// What PlannedIfGoto answers besides a line: the condition does not hold, or the statement must
// be parsed and dispatched as any other.
constexpr int kIfDoesNotHold = -1;
constexpr int kIfGeneral = -2;

// IF n op m {THEN} GOTO label, met again: when the plan holds both numbers as planned integer
// expressions, the operator and THEN as learned words, and the GOTO its label's line, the line
// the GOTO goes to or kIfDoesNotHold, the numbers read afresh; kIfGeneral for any other
// statement or when a number fails this time. Only reads: a caller that gets kIfGeneral parses
// the statement as if this had not been asked.
int PlannedIfGoto(const Context& ctx, const LinePlan& plan);

}  // namespace qv
