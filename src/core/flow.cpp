// Labels, GOTO and IF: the statements that steer the run by setting currentLine.
#include "core/flow.h"

#include <cstdint>

#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/dispatch.h"
#include "core/line_cache.h"
#include "core/line_plan.h"
#include "core/parser.h"
#include "dos/ansi_case.h"
#include "platform/atoms.h"
#include "state/context.h"
#include "values/int_plan.h"
#include "values/scanners.h"

namespace qv {

namespace {

// A comparison of a number with a string or of a string with a number. It has no message of its
// own, so line execution gives it the fatal report.
constexpr Status kIfKindMismatch = 7;

enum Relation : std::uint8_t { REL_EQ, REL_NE, REL_GT, REL_GE, REL_LT, REL_LE, REL_EI, REL_NI };

struct Operator {
    std::string_view word;
    Relation relation;
};

constexpr Operator kIntOperators[] = {
    {"EQ", REL_EQ}, {"NE", REL_NE}, {"GT", REL_GT}, {"GE", REL_GE}, {"LT", REL_LT}, {"LE", REL_LE},
    {"=", REL_EQ},  {"<>", REL_NE}, {">", REL_GT},  {">=", REL_GE}, {"<", REL_LT},  {"<=", REL_LE},
};

constexpr Operator kStringOperators[] = {
    {"EQ", REL_EQ}, {"NE", REL_NE}, {"EI", REL_EI}, {"NI", REL_NI}, {"=", REL_EQ}, {"<>", REL_NE},
};

template <std::size_t N>
const Operator* FindOperator(const Operator (&table)[N], std::string_view word) {
    if (word.empty() || word.size() > 2) return nullptr;  // every operator is one or two characters
    for (const Operator& op : table)
        if (AnsiEqualIgnoringCase(word, op.word)) return &op;
    return nullptr;
}

bool CompareNumbers(Relation r, std::int32_t a, std::int32_t b) {
    switch (r) {
        case REL_EQ:
            return a == b;
        case REL_NE:
            return a != b;
        case REL_GT:
            return a > b;
        case REL_GE:
            return a >= b;
        case REL_LT:
            return a < b;
        case REL_LE:
            return a <= b;
        default:
            return false;
    }
}

// EQ and NE compare with case; only EI and NI ignore it.
bool CompareTexts(Relation r, std::string_view a, std::string_view b) {
    switch (r) {
        case REL_EQ:
            return a == b;
        case REL_NE:
            return a != b;
        case REL_EI:
            return AnsiEqualIgnoringCase(a, b);
        case REL_NI:
            return !AnsiEqualIgnoringCase(a, b);
        default:
            return false;
    }
}

bool IsNumberArg(const CommandRecord& rec, int j) {
    return rec.kind[j] == ARG_INT || rec.kind[j] == ARG_LONG;
}

// Whether argument j is the word the statement's plan holds fixed at j: then its text is the
// plan's text, and what was learned of it holds.
bool IsPlannedWord(const LinePlan* plan, const CommandRecord& rec, int j) {
    return plan && j < rec.argCount && j < static_cast<int>(plan->args.size()) &&
           plan->args[j].kind == ArgPlanKind::Word && rec.kind[j] == ARG_WORD &&
           rec.textOffset[j] == plan->args[j].offset;
}

bool IsThen(const Context& ctx, const CommandRecord& rec, int j, LinePlan* plan) {
    if (!IsPlannedWord(plan, rec, j) || j >= 4) return IsWordArg(ctx, rec, j, "THEN");
    if (plan->ifThen[j] < 0) plan->ifThen[j] = IsWordArg(ctx, rec, j, "THEN") ? 1 : 0;
    return plan->ifThen[j] == 1;
}

// Where the command begins after the condition's last argument: one further on past a THEN.
int CommandStart(const Context& ctx, const CommandRecord& rec, int afterCondition, LinePlan* plan) {
    return IsThen(ctx, rec, afterCondition, plan) ? afterCondition + 1 : afterCondition;
}

// The operator word of a number condition, argument 1.
const Operator* IntOperatorOf(const Context& ctx, const CommandRecord& rec, LinePlan* plan) {
    const bool planned = IsPlannedWord(plan, rec, 1);
    if (planned && plan->ifOperator >= 0) return &kIntOperators[plan->ifOperator];
    if (planned && plan->ifOperator == -1) return nullptr;
    Text buffer;
    bool read = false;
    const Operator* op = FindOperator(kIntOperators, ArgTextView(ctx, rec, 1, buffer, read));
    if (planned) plan->ifOperator = static_cast<std::int8_t>(op ? op - kIntOperators : -1);
    return op;
}

struct Condition {
    Status status = ST_OK;  // not ST_OK: the IF fails with it
    bool holds = false;
    int commandAt = 0;  // argument index where the nested command begins
};

Condition Failed(Status status) {
    Condition c;
    c.status = status;
    return c;
}

// IF with a number on the left: `n op m`, or `n` alone (true when not 0).
Condition NumberCondition(const Context& ctx, const CommandRecord& rec, LinePlan* plan) {
    Condition c;
    if (rec.kind[1] != ARG_WORD) return Failed(ST_INVALID_PARAM);
    if (const Operator* op = IntOperatorOf(ctx, rec, plan)) {
        if (!IsNumberArg(rec, 2)) return Failed(kIfKindMismatch);
        c.holds = CompareNumbers(op->relation, rec.value[0], rec.value[2]);
        c.commandAt = CommandStart(ctx, rec, 3, plan);
    } else {
        c.holds = rec.value[0] != 0;
        c.commandAt = CommandStart(ctx, rec, 1, plan);
    }
    return c;
}

// IF with a string on the left: `s op t`, or `s` alone (true when not empty).
Condition StringCondition(const Context& ctx, const CommandRecord& rec) {
    Condition c;
    Text left, buffer;
    ReadArgText(ctx, rec, 0, left);
    if (rec.kind[1] != ARG_WORD) {
        c.holds = !left.empty();
        c.commandAt = 1;
        return c;
    }
    bool read = false;
    const std::string_view word = ArgTextView(ctx, rec, 1, buffer, read);
    if (!read) return Failed(ST_INVALID_PARAM);
    if (const Operator* op = FindOperator(kStringOperators, word)) {
        if (rec.kind[2] != ARG_STRING) return Failed(kIfKindMismatch);
        Text right;
        ReadArgText(ctx, rec, 2, right);
        c.holds = CompareTexts(op->relation, left.view(), right.view());
        c.commandAt = CommandStart(ctx, rec, 3, nullptr);
    } else {
        c.holds = !left.empty();
        c.commandAt = CommandStart(ctx, rec, 1, nullptr);
    }
    return c;
}

// The record is about to be refilled with the nested command; IF's own atoms go first.
void ReleaseRecordAtoms(Context& ctx, CommandRecord& rec) {
    ReleaseArgAtoms(ctx, rec);
    rec.command = 0;
    rec.argCount = 0;
}

Status RunIf(Context& ctx, CommandRecord& rec, const char* statement);
Status RunNested(Context& ctx, CommandRecord& rec, const char* nested, LinePlan* plan);

// A nested IF is dispatched like any command, but it parses offsets that count from the nested
// text, which only this caller holds.
Status DispatchNestedIf(Context& ctx, CommandRecord& rec, const char* statement) {
    if (BreakPressed(ctx)) return ST_USER_BREAK;
    Status s = RunIf(ctx, rec, statement);
    return BreakPressed(ctx) ? ST_USER_BREAK : s;
}

// IF over the record parsed from `statement`: its offsets count from the start of that text.
Condition ReadCondition(const Context& ctx, const CommandRecord& rec, LinePlan* plan) {
    if (rec.argCount < 3) return Failed(ST_MISSING_PARAM);
    if (IsNumberArg(rec, 0)) return NumberCondition(ctx, rec, plan);
    if (rec.kind[0] == ARG_STRING) return StringCondition(ctx, rec);
    return Failed(ST_INVALID_PARAM);
}

Status RunIf(Context& ctx, CommandRecord& rec, const char* statement) {
    const Condition c = ReadCondition(ctx, rec, ctx.run.statementPlan);
    if (c.status != ST_OK) return c.status;
    if (!c.holds) return ST_OK;
    // A condition with nothing after it (the entry after the last argument is POS_END): there
    // is no command to run, and nothing past the statement's own text is read.
    // Every other entry lies inside the statement: it was parsed from it.
    const std::size_t offset = rec.textOffset[c.commandAt];
    if (offset >= POS_END) return ST_OK;
    // The command is read in place: the statement is the line's own text (the kept line or the
    // line buffer), which nothing writes while the line runs.
    const char* const nested = statement + offset;
    ReleaseRecordAtoms(ctx, rec);
    LinePlan* const outer = ctx.run.statementPlan;
    LinePlan* const inner = outer ? &NestedPlan(*outer, static_cast<std::uint16_t>(offset)) : nullptr;
    ctx.run.statementPlan = inner;
    const Status s = RunNested(ctx, rec, nested, inner);
    ctx.run.statementPlan = outer;
    return s;
}

// IF's command, the text nested: parsed (through its plan, when there is one) and dispatched.
Status RunNested(Context& ctx, CommandRecord& rec, const char* nested, LinePlan* plan) {
    const Status parsed = plan ? ParsePlanned(ctx, nested, *plan, rec) : ParseStatement(ctx, nested, rec);
    if (parsed == ST_OK)
        return rec.command == CMD_IF ? DispatchNestedIf(ctx, rec, nested) : Dispatch(ctx, rec);
    if (parsed == ST_NOP || parsed == ST_ASSIGNED) return ST_OK;
    return parsed;
}

}  // namespace

int FindLabel(const Context& ctx, std::string_view name) {
    const int line = LabelLine(ctx, name);
    return line >= 0 && line < ctx.run.lineCount ? line : ctx.run.lineCount;
}

Status IfCommandStart(const Context& ctx, const CommandRecord& rec, int& commandAt) {
    const Condition c = ReadCondition(ctx, rec, nullptr);
    commandAt = c.commandAt < rec.argCount ? c.commandAt : rec.argCount;
    return c.status;
}

int PlannedIfGoto(const Context& ctx, const LinePlan& plan) {
    // The command first: most IFs that are not of this form have some other.
    const LinePlan* const go = plan.nested.get();
    if (!go || go->command != CMD_GOTO || go->form != LineForm::Command || go->args.size() != 1 ||
        go->args[0].kind != ArgPlanKind::Word || go->gotoLine < 0 || go->gotoLine >= ctx.run.lineCount)
        return kIfGeneral;
    if (plan.form != LineForm::Command || plan.command != CMD_IF || plan.args.size() != 4 ||
        plan.ifOperator < 0 || plan.ifThen[3] < 0)
        return kIfGeneral;
    const ArgPlan* const a = plan.args.data();
    if (a[0].kind != ArgPlanKind::Int || a[1].kind != ArgPlanKind::Word || a[2].kind != ArgPlanKind::Int ||
        a[3].kind != ArgPlanKind::Word)
        return kIfGeneral;
    // Where RunIf finds the command: after THEN the entry after the last argument, else argument 3.
    if (plan.nestedOffset != (plan.ifThen[3] == 1 ? plan.restAt : a[3].offset)) return kIfGeneral;
    std::int32_t left = 0, right = 0;
    if (EvalIntPlan(ctx, a[0].expr, left) != 0 || EvalIntPlan(ctx, a[2].expr, right) != 0) return kIfGeneral;
    return CompareNumbers(kIntOperators[plan.ifOperator].relation, left, right) ? go->gotoLine
                                                                                : kIfDoesNotHold;
}

// GOTO label: the label line is the next line run (a no-op), then the one after it. A label
// that is the statement's planned word names the same line while the plan lives.
Status HandleGoto(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_WORD) return ST_INVALID_PARAM;
    LinePlan* const plan = ctx.run.statementPlan;
    const bool planned =
        plan && plan->form == LineForm::Command && plan->command == CMD_GOTO && IsPlannedWord(plan, rec, 0);
    if (planned && plan->gotoLine >= 0 && plan->gotoLine < ctx.run.lineCount) {
        ctx.run.currentLine = static_cast<std::int16_t>(plan->gotoLine);
        return ST_OK;
    }
    Text buffer;
    bool read = false;
    const std::string_view name = ArgTextView(ctx, rec, 0, buffer, read);
    if (!read) return ST_ABORT;
    int line = FindLabel(ctx, name);
    if (line >= ctx.run.lineCount) return ST_NO_SUCH_LABEL;
    if (planned) plan->gotoLine = line;
    ctx.run.currentLine = static_cast<std::int16_t>(line);
    return ST_OK;
}

// IF condition {THEN} command. The record IF receives is the run's own, parsed from the line
// buffer; IF refills it with the nested command, so the line's owner releases the nested atoms.
Status HandleIf(Context& ctx, const CommandRecord& rec) {
    return RunIf(ctx, const_cast<CommandRecord&>(rec), LineText(ctx.run));
}

}  // namespace qv
