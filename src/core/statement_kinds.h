// The kinds of value a statement puts together: an assignment's target and value, and the two
// sides of an IF comparison. The failure reports and the checker read them with the run's own
// scanners and evaluators, so they name a clash exactly as the run meets it.
#pragma once

#include <cstdint>
#include <string>

#include "state/command_record.h"

namespace qv {

struct Context;

enum class ValueKind : std::uint8_t { None, Number, Text, Handle, Word };

// "a number", "a text", "a handle", "a word", "nothing".
const char* ValueKindName(ValueKind kind);
// The kind of argument j of a parsed record.
ValueKind ArgValueKind(const CommandRecord& rec, int j);

struct AssignmentKinds {
    ValueKind target = ValueKind::None;  // the variable's family
    ValueKind value = ValueKind::None;   // what the text after '=' evaluates to, if anything
    int valueAt = -1;                    // offset of that text in the statement; -1 without '='
};

// The kinds of the assignment that statement (leading spaces allowed) begins. False when it
// begins with no variable reference. Evaluates the value as the parser does, storing nothing.
bool ReadAssignmentKinds(Context& ctx, const char* statement, AssignmentKinds& kinds);
// What is wrong with those kinds, such as `#A holds a number, and "x" is a text`; empty when an
// assignment of them is no clash of kinds. statement is the one the kinds were read from.
std::string AssignmentClash(const char* statement, const AssignmentKinds& kinds);

// For an IF whose comparison failed with ST_KIND_MISMATCH: "IF compares a number with a text (EQ)".
std::string IfKindClash(const Context& ctx, const CommandRecord& rec);

}  // namespace qv
