// The kinds of an assignment and of an IF comparison (see statement_kinds.h).
#include "core/statement_kinds.h"

#include "core/arg_text.h"
#include "state/context.h"
#include "values/int_eval.h"
#include "values/scanners.h"
#include "values/string_eval.h"
#include "values/variables.h"

namespace qv {

namespace {

ValueKind KindOfType(std::uint16_t type) {
    if (IsNumberType(type)) return ValueKind::Number;
    if (IsStringType(type)) return ValueKind::Text;
    if (IsHandleType(type)) return ValueKind::Handle;
    return ValueKind::None;
}

// The first word of text (up to a space), for naming a part of the statement.
std::string FirstWord(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0' && text[n] != ' ') ++n;
    return std::string(text, n);
}

// The text from `from` with trailing spaces dropped.
std::string Trimmed(const char* from) {
    std::string s(from);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Number:
            return "a number";
        case ValueKind::Text:
            return "a text";
        case ValueKind::Handle:
            return "a handle";
        case ValueKind::Word:
            return "a word";
        case ValueKind::None:
            break;
    }
    return "nothing";
}

ValueKind ArgValueKind(const CommandRecord& rec, int j) {
    // ParseCommand resets argCount but not the entries, so one at or past the count may be left
    // from an earlier statement and reads as None.
    if (j < 0 || j >= rec.argCount || j >= MAX_ARGS) return ValueKind::None;
    switch (rec.kind[j]) {
        case ARG_INT:
        case ARG_LONG:
            return ValueKind::Number;
        case ARG_STRING:
            return ValueKind::Text;
        case ARG_HANDLE:
            return ValueKind::Handle;
        case ARG_WORD:
            return ValueKind::Word;
        default:
            return ValueKind::None;
    }
}

// Finds the kinds by evaluating the value as AssignValue would, but stores nothing in the target.
// False means that no variable begins the statement; a missing = or value still returns true, with
// the value's kind unset.
bool ReadAssignmentKinds(Context& ctx, const char* statement, AssignmentKinds& kinds) {
    kinds = {};
    int start = 0;
    while (statement[start] == ' ') ++start;
    std::uint16_t index, type;
    // The scan's status is ignored: as in ParseStatement, a nonzero type is what marks an
    // assignment, so a target with a bad index still gets its kind.
    ScanVariableRef(ctx, statement + start, index, type);
    if (type == 0) return false;
    kinds.target = KindOfType(type);
    int eq = start;
    while (statement[eq] != '=' && statement[eq] != '\0') ++eq;
    if (statement[eq] == '\0') return true;
    int at = eq + 1;
    while (statement[at] == ' ') ++at;
    // Counted from the start of statement, leading spaces included, since AssignmentClash adds it
    // to that same pointer: in `  #A = 5` the = is at 5 and valueAt is 7.
    kinds.valueAt = at;
    const char* value = statement + at;
    if (*value == '\0') return true;
    Text scratch;
    std::int32_t number = 0;
    NumWidth width;
    // Text is tried before number, the order ParseArgument uses; the local scratch leaves the
    // run's own untouched.
    if (!IsStatusResult(EvalStringExpr(ctx, value, scratch))) {
        kinds.value = ValueKind::Text;
    } else if (!IsStatusResult(EvalIntExpr(ctx, value, number, width))) {
        kinds.value = ValueKind::Number;
    } else {
        // Neither evaluator accepted the value, so only a handle variable still gets a kind; None
        // makes AssignmentClash stay silent about the value.
        ScanVariableRef(ctx, value, index, type);
        kinds.value = IsHandleType(type) ? ValueKind::Handle : ValueKind::None;
    }
    return true;
}

std::string AssignmentClash(const char* statement, const AssignmentKinds& kinds) {
    const char* target = statement;
    while (*target == ' ') ++target;
    const std::string name = FirstWord(target);
    // Tested before the kinds are compared, because AssignValue refuses a handle target even when
    // the value is a handle too.
    if (kinds.target == ValueKind::Handle)
        return name + " is a handle variable: only commands such as GETHANDLE set it";
    // An empty result means no clash to report. Otherwise a number target in `#A = "x"` gives: #A
    // holds a number, and "x" is a text.
    if (kinds.valueAt < 0 || kinds.value == ValueKind::None || kinds.value == kinds.target) return {};
    return name + " holds " + ValueKindName(kinds.target) + ", and " + Trimmed(statement + kinds.valueAt) +
           " is " + ValueKindName(kinds.value);
}

// Words the message without testing that the kinds differ, which is up to the caller. Arguments 0
// and 2 are the operands and 1 the operator; a missing operand reads as "nothing".
std::string IfKindClash(const Context& ctx, const CommandRecord& rec) {
    Text op;
    ReadArgText(ctx, rec, 1, op);
    return std::string("IF compares ") + ValueKindName(ArgValueKind(rec, 0)) + " with " +
           ValueKindName(ArgValueKind(rec, 2)) + " (" + op.str() + ")";
}

}  // namespace qv
