// Statement plans: learned from the first parse of a text, used for every later parse of it.
#include "core/line_plan.h"

#include <cstring>

#include "core/parser.h"
#include "state/context.h"
#include "values/int_eval.h"
#include "values/int_keywords.h"
#include "values/int_plan.h"
#include "values/scanners.h"
#include "values/string_keywords.h"
#include "values/variables.h"

namespace qv {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::uint16_t SigilType(char c) {
    switch (c) {
        case '#':
            return VT_INT;
        case '!':
            return VT_LONG;
        case '$':
            return VT_STRING;
        case '@':
            return VT_HANDLE;
        default:
            return 0;
    }
}

// The forms told by the text alone: a blank line, comment or label; an assignment to a letter
// variable (its value kept as an IntPlan where it has that form).
bool PlanFromText(const char* text, LinePlan& plan) {
    int start = 0;
    while (text[start] == ' ') ++start;
    const char first = text[start];
    if (first == '\0' || first == ';' || first == ':') {
        plan.form = LineForm::Nop;
        return true;
    }
    const std::uint16_t type = SigilType(first);
    if (type == 0 || !IsLetter(text[start + 1])) return false;
    const char* eq = std::strchr(text + start, '=');
    if (!eq) return false;
    const char* value = eq + 1;
    while (*value == ' ') ++value;
    if (*value == '\0') return false;
    plan.targetType = type;
    plan.targetIndex = static_cast<std::uint16_t>((text[start + 1] | 0x20) - 'a');
    plan.valueAt = static_cast<std::uint16_t>(value - text);
    if (IsNumberType(type) && CompileIntExpr(value, plan.value)) {
        plan.form = LineForm::IntAssign;
    } else if (type == VT_STRING && CompileStringExpr(value, *(plan.text = std::make_unique<StringPlan>()))) {
        plan.form = LineForm::StrAssign;
    } else {
        plan.text.reset();
        plan.form = LineForm::Assign;
    }
    return true;
}

// A word that every evaluator refuses whatever the variables hold: it begins with no sigil,
// quote, digit, sign or bracket, and with no keyword's name.
bool IsPlainWord(const char* arg) {
    if (std::strchr("$\"#!@(-", arg[0]) != nullptr || IsDigit(arg[0])) return false;
    return !MatchStringKeyword(arg) && !MatchIntKeyword(arg);
}

// A quoted literal with no & after it (its value, with "" read as one quote, into out).
bool IsPureLiteral(const char* arg, std::string& out) {
    if (arg[0] != '"') return false;
    out.clear();
    for (int p = 1;; ++p) {
        const char c = arg[p];
        if (c == '\0') return true;  // an unclosed literal runs to the end
        if (c == '"') {
            if (arg[p + 1] != '"') {
                const int next = AtOffset(p + 1, NextToken(arg + p + 1));
                return next == POS_END || arg[next] != '&';
            }
            ++p;
        }
        out.push_back(c);
    }
}

// Whether argument j, as parsed from text into rec, keeps its kind and extent in every run.
bool PlanArgument(const char* text, const CommandRecord& rec, int j, ArgPlan& a) {
    const char* arg = text + rec.textOffset[j];
    a.offset = rec.textOffset[j];
    a.varType = rec.varType[j];
    a.varIndex = rec.varIndex[j];
    switch (rec.kind[j]) {
        case ARG_INT:
        case ARG_LONG:
            a.kind = ArgPlanKind::Int;
            // The string evaluator, tried first, refuses these at once, or finds no keyword.
            if (arg[0] != '#' && arg[0] != '!' && !IsDigit(arg[0]) &&
                (arg[0] == '$' || arg[0] == '"' || arg[0] == '(' || arg[0] == '-' || MatchStringKeyword(arg)))
                return false;
            return CompileIntExpr(arg, a.expr);
        case ARG_WORD:
            a.kind = ArgPlanKind::Word;
            a.length = static_cast<std::uint16_t>(BareWordLength(arg));
            return IsPlainWord(arg);
        case ARG_STRING:
            a.kind = ArgPlanKind::String;
            return IsPureLiteral(arg, a.literal);
        case ARG_HANDLE:
            a.kind = ArgPlanKind::Handle;
            return arg[0] == '@' && IsLetter(arg[1]);
        default:
            return false;
    }
}

// Where the argument after j began in the parse the plan is learned from.
std::uint16_t NextOffset(const CommandRecord& rec, int j) {
    return j + 1 < MAX_ARGS ? rec.textOffset[j + 1] : static_cast<std::uint16_t>(POS_END);
}

// The plan of a command statement from its first parse: each argument that keeps its form, and
// for every other, where the next one began.
void PlanCommand(const char* text, const CommandRecord& rec, LinePlan& plan) {
    plan.command = rec.command;
    for (int j = 0; j < rec.argCount; ++j) {
        ArgPlan a;
        if (!PlanArgument(text, rec, j, a)) {
            a.kind = ArgPlanKind::Parsed;
            a.next = NextOffset(rec, j);
        }
        plan.args.push_back(a);
    }
    plan.restAt =
        rec.argCount < MAX_ARGS ? rec.textOffset[rec.argCount] : static_cast<std::uint16_t>(POS_END);
    plan.form = LineForm::Command;
}

void Learn(const char* text, Status parsed, const CommandRecord& rec, LinePlan& plan) {
    if (parsed == ST_UNKNOWN_COMMAND) {
        plan.form = LineForm::Unknown;
    } else if (parsed == ST_OK) {
        PlanCommand(text, rec, plan);
    } else {
        plan.form = LineForm::Generic;
    }
}

Status AssignPlanned(Context& ctx, const LinePlan& plan) {
    std::int32_t v = 0;
    if (int status = EvalIntPlan(ctx, plan.value, v)) return static_cast<Status>(status);
    if (plan.targetType == VT_INT && WidthOf(v) == NUM_LONG) return ST_OVERFLOW;
    StoreNumber(ctx, plan.targetType, plan.targetIndex, v);
    return ST_ASSIGNED;
}

// What AssignValue does for a string variable, the value read through its plan.
Status AssignStringPlanned(Context& ctx, const LinePlan& plan) {
    EvalStringPlan(ctx, *plan.text, ctx.run.scratch);
    const Status s = StoreText(ctx, plan.targetType, plan.targetIndex, ctx.run.scratch);
    return s == ST_OK ? ST_ASSIGNED : s;
}

// One planned argument into entry j; false when it must be parsed afresh (an integer expression
// that failed this time).
bool FillPlanned(Context& ctx, const ArgPlan& a, CommandRecord& rec, int j, Status& status) {
    switch (a.kind) {
        case ArgPlanKind::Int: {
            std::int32_t v = 0;
            if (EvalIntPlan(ctx, a.expr, v) != 0) return false;
            rec.kind[j] = WidthOf(v) == NUM_SHORT ? ARG_INT : ARG_LONG;
            rec.value[j] = v;
            return true;
        }
        case ArgPlanKind::Word:
            rec.kind[j] = ARG_WORD;
            rec.value[j] = 0;  // read from the statement's text
            return true;
        case ArgPlanKind::String: {
            const Atom atom = a.literal.empty() ? 0 : ctx.platform.atoms->Add(a.literal);
            if (atom == 0 && !a.literal.empty()) status = ST_OUT_OF_MEMORY;
            rec.kind[j] = ARG_STRING;
            rec.value[j] = atom;
            return true;
        }
        case ArgPlanKind::Handle:
            rec.kind[j] = ARG_HANDLE;
            rec.value[j] = FetchHandle(ctx, a.varType, a.varIndex);
            return true;
        case ArgPlanKind::Parsed:
            break;
    }
    return false;
}

Status ParseCommandPlanned(Context& ctx, const char* text, const LinePlan& plan, CommandRecord& rec) {
    rec.argCount = 0;
    rec.command = plan.command;
    rec.text = text;
    int j = 0;
    for (const ArgPlan& a : plan.args) {
        if (a.kind == ArgPlanKind::Parsed) {
            const int next = ParseArgumentAt(ctx, text, rec, j, a.offset);
            if (IsStatusResult(next)) return static_cast<Status>(next);
            ++j;
            if (next != a.next) return ParseArguments(ctx, text, rec, j, next);  // the rest moved
            continue;
        }
        rec.textOffset[j] = a.offset;
        rec.varType[j] = a.varType;
        rec.varIndex[j] = a.varIndex;
        Status status = ST_OK;
        if (!FillPlanned(ctx, a, rec, j, status)) return ParseArguments(ctx, text, rec, j, a.offset);
        if (status != ST_OK) return status;  // the failed argument is not counted, as in a parse
        rec.argCount = static_cast<std::uint16_t>(++j);
    }
    if (j < MAX_ARGS) rec.textOffset[j] = plan.restAt;
    return ST_OK;
}

}  // namespace

Status ParsePlanned(Context& ctx, const char* text, LinePlan& plan, CommandRecord& rec) {
    switch (plan.form) {
        case LineForm::Nop:
            return ST_NOP;
        case LineForm::Unknown:
            rec.argCount = 0;
            return ST_UNKNOWN_COMMAND;
        case LineForm::IntAssign:
            return AssignPlanned(ctx, plan);
        case LineForm::StrAssign:
            return AssignStringPlanned(ctx, plan);
        case LineForm::Assign:
            return AssignValue(ctx, text + plan.valueAt, plan.targetType, plan.targetIndex);
        case LineForm::Command:
            return ParseCommandPlanned(ctx, text, plan, rec);
        case LineForm::Generic:
            return ParseStatement(ctx, text, rec);
        case LineForm::Unread:
            break;
    }
    if (PlanFromText(text, plan)) return ParsePlanned(ctx, text, plan, rec);
    const Status parsed = ParseStatement(ctx, text, rec);
    Learn(text, parsed, rec, plan);
    return parsed;
}

LinePlan& NewNestedPlan(LinePlan& plan, std::uint16_t offset) {
    plan.nested = std::make_unique<LinePlan>();
    plan.nestedOffset = offset;
    return *plan.nested;
}

}  // namespace qv
