// String plans: the shape of a joined string expression, made from its text once.
#include "values/string_plan.h"

#include "core/context.h"
#include "platform/atoms.h"
#include "values/scanners.h"
#include "values/variables.h"

namespace qv {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// One operand at text: `$X` with the letter right after the sigil, or a quoted literal. Where the
// evaluator goes on after it (POS_END at the end of the text), or -1 for another operand.
int CompileOperand(const char* text, StringTerm& term) {
    if (text[0] == '$' && IsLetter(text[1])) {
        term.isVariable = true;
        term.index = static_cast<std::uint16_t>((text[1] | 0x20) - 'a');
        return AtOffset(1, NextToken(text + 1));
    }
    if (text[0] != '"') return -1;
    term.isVariable = false;
    term.literal.clear();
    for (int p = 1;; ++p) {
        const char c = text[p];
        if (c == '\0') return POS_END;  // an unclosed literal runs to the end
        if (c == '"') {
            if (text[p + 1] != '"') return AtOffset(p + 1, NextToken(text + p + 1));
            ++p;
        }
        term.literal.push_back(c);
    }
}

}  // namespace

bool CompileStringExpr(const char* text, StringPlan& plan) {
    plan.count = 0;
    int pos = 0;
    for (;;) {
        if (plan.count == kMaxPlannedStrings) return false;
        const int r = CompileOperand(text + pos, plan.terms[plan.count]);
        if (r < 0) return false;
        ++plan.count;
        if (r == POS_END || text[pos + r] == '\0') return true;
        pos += r;
        if (text[pos] != '&') return false;  // the evaluator would stop before the end
        ++pos;
        while (text[pos] == ' ') ++pos;
        if (text[pos] == '\0') return false;  // a trailing & is the evaluator's to read
    }
}

void EvalStringPlan(const Context& ctx, const StringPlan& plan, Text& out) {
    // The evaluator keeps the first 255 characters of the whole join; appending in order, each
    // cut to what still fits, keeps the same.
    out.clear();
    for (int i = 0; i < plan.count && !out.full(); ++i) {
        const StringTerm& t = plan.terms[i];
        if (t.isVariable) {
            out.append(ctx.platform.atoms->NameView(ctx.vars.stringLetters[t.index]));
        } else {
            out.append(t.literal);
        }
    }
}

}  // namespace qv
