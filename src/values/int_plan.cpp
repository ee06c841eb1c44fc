// Integer expressions without text: made from the text once, then evaluated from the variables.
#include "values/int_plan.h"

#include "core/context.h"
#include "values/int_arith.h"
#include "values/scanners.h"
#include "values/variables.h"

namespace qv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// One operand at text (a literal, or #X / !X with the letter right after the sigil) into term;
// the position of what follows it, as the scanners give it, or -1 when it has another form.
int CompileOperand(const char* text, IntTerm& term) {
    if (IsDigit(text[0])) {
        std::uint32_t v = 0;
        int n = 0;
        while (IsDigit(text[n])) v = v * 10u + static_cast<std::uint32_t>(text[n++] - '0');
        term.type = 0;
        term.index = 0;
        term.literal = WrapInt(v);
        return AtOffset(n, NextToken(text + n));
    }
    if ((text[0] == '#' || text[0] == '!') && IsLetter(text[1])) {
        term.type = text[0] == '#' ? VT_INT : VT_LONG;
        term.index = static_cast<std::uint16_t>((text[1] | 0x20) - 'a');
        term.literal = 0;
        return AtOffset(1, NextToken(text + 1));
    }
    return -1;
}

std::int32_t OperandValue(const Context& ctx, const IntTerm& t) {
    if (t.type == VT_LONG) return ctx.vars.longLetters[t.index];
    if (t.type == VT_INT) return ctx.vars.intLetters[t.index];
    return t.literal;
}

}  // namespace

bool CompileIntExpr(const char* text, IntPlan& plan) {
    plan.count = 0;
    int pos = 0;
    char op = '+';
    for (;;) {
        while (text[pos] == ' ') ++pos;
        if (plan.count == kMaxPlannedTerms) return false;
        IntTerm& term = plan.terms[plan.count];
        term.op = op;
        const int r = CompileOperand(text + pos, term);
        if (r < 0) return false;
        ++plan.count;
        if (r == POS_END) return true;
        pos += r;
        const char c = text[pos];
        if (c == ',' || c == ')') return false;  // these end an expression in ways kept to the evaluator
        if (!IsAdditive(c) && !IsMultiplicative(c)) return true;
        op = c;
        ++pos;
    }
}

int EvalIntPlan(const Context& ctx, const IntPlan& plan, std::int32_t& value) {
    IntAccumulator acc;
    int status = 0;
    for (int i = 0; i < plan.count; ++i) {
        const char next = i + 1 < plan.count ? plan.terms[i + 1].op : '\0';
        if (!acc.Take(OperandValue(ctx, plan.terms[i]), next, status)) return status;
    }
    value = acc.total;
    return 0;
}

}  // namespace qv
