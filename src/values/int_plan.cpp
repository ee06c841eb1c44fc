// Integer expressions without text: made from the text once, then evaluated from the variables.
#include "values/int_plan.h"

#include <cstring>

#include "platform/atoms.h"
#include "state/context.h"
#include "values/int_arith.h"
#include "values/int_keywords.h"
#include "values/scanners.h"
#include "values/variables.h"

namespace qv {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// `LENGTH $X` at text, where the keyword's name is LENGTH: the position after it, as the keyword
// and the string evaluator give it, or -1 when its argument is anything but a letter variable
// with no & after it.
int CompileLength(const char* text, IntTerm& term) {
    const IntKeyword* kw = MatchIntKeyword(text);
    if (!kw || std::strcmp(kw->name, "LENGTH") != 0) return -1;
    const int nameLength = static_cast<int>(std::strlen(kw->name));
    const char* afterName = text + nameLength;
    const int next = NextToken(afterName);
    if (next == POS_END) return -1;
    const char* arg = afterName + next;
    if (arg[0] != '$' || !IsLetter(arg[1])) return -1;
    int r = AtOffset(1, NextToken(arg + 1));
    if (r != POS_END && arg[r] == '\0') r = POS_END;
    if (r != POS_END && arg[r] == '&') return -1;
    term.type = VT_STRING;
    term.index = static_cast<std::uint16_t>((arg[1] | 0x20) - 'a');
    term.literal = 0;
    return AtOffset(nameLength, AtOffset(next, r));
}

// One operand at text (a literal, #X / !X with the letter right after the sigil, or LENGTH $X)
// into term; the position of what follows it, as the scanners give it, or -1 when it has
// another form.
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
    return CompileLength(text, term);
}

std::int32_t OperandValue(const Context& ctx, const IntTerm& t) {
    if (t.type == VT_LONG) return ctx.vars.longLetters[t.index];
    if (t.type == VT_INT) return ctx.vars.intLetters[t.index];
    if (t.type == VT_STRING)
        return static_cast<std::int32_t>(ctx.platform.atoms->NameLength(ctx.vars.stringLetters[t.index]));
    return t.literal;
}

}  // namespace

int CompileIntOperand(const char* text, IntTerm& term) {
    return CompileOperand(text, term);
}

std::int32_t IntOperandValue(const Context& ctx, const IntTerm& term) {
    return OperandValue(ctx, term);
}

bool CompileIntExpr(const char* text, IntPlan& plan) {
    plan.count = 0;
    plan.additive = true;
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
        if (!IsAdditive(op)) plan.additive = false;
        ++pos;
    }
}

int EvalIntPlan(const Context& ctx, const IntPlan& plan, std::int32_t& value) {
    if (plan.additive) {  // what the accumulator does when no operator binds closer
        std::int32_t total = 0;
        for (int i = 0; i < plan.count; ++i) {
            const std::int32_t v = OperandValue(ctx, plan.terms[i]);
            total = plan.terms[i].op == '-' ? WrappingSub(total, v) : WrappingAdd(total, v);
        }
        value = total;
        return 0;
    }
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
