// String plans: the shape of a joined string expression, made from its text once.
#include "values/string_plan.h"

#include "platform/atoms.h"
#include "state/context.h"
#include "values/scanners.h"
#include "values/string_keywords.h"
#include "values/text_keywords.h"
#include "values/variables.h"

namespace qv {

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsIntOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == ',' || c == ')';
}

// `$X` at text, the letter right after the sigil, into term.index: where the scanners go on
// after it.
int CompileVariable(const char* text, StringTerm& term) {
    term.index = static_cast<std::uint16_t>((text[1] | 0x20) - 'a');
    return AtOffset(1, NextToken(text + 1));
}

// A number argument of MID at text: one operand that ends the integer expression (no operator
// after it). Where the argument reader goes on after it, or -1.
int CompileCount(const char* text, IntTerm& term) {
    term.op = '+';
    const int r = CompileIntOperand(text, term);
    if (r < 0 || r == POS_END) return r;
    return IsIntOperator(text[r]) ? -1 : r;
}

// `MID $X start count` at text, read as the keyword reads its arguments: where the evaluator
// goes on after it, or -1 for another form.
int CompileMid(const char* text, StringTerm& term) {
    const StringKeyword* kw = MatchStringKeyword(text);
    if (kw == nullptr || kw->eval != EvalMid) return -1;
    int pos = NextToken(text);  // past the keyword's word, as MID itself steps
    if (pos == POS_END || text[pos] != '$' || !IsLetter(text[pos + 1])) return -1;
    term.kind = StringTermKind::Mid;
    int r = CompileVariable(text + pos, term);
    // The string argument ends there unless it is joined on or the text ends (MID then fails).
    if (r == POS_END || text[pos + r] == '\0' || text[pos + r] == '&') return -1;
    pos += r;
    r = CompileCount(text + pos, term.start);
    if (r < 0 || r == POS_END) return -1;  // the count must follow
    pos += r;
    r = CompileCount(text + pos, term.count);
    if (r < 0) return -1;
    return r == POS_END ? POS_END : pos + r;
}

// One operand at text: `$X` with the letter right after the sigil, a quoted literal or MID.
// Where the evaluator goes on after it (POS_END at the end of the text), or -1 for another.
int CompileOperand(const char* text, StringTerm& term) {
    if (text[0] == '$' && IsLetter(text[1])) {
        term.kind = StringTermKind::Variable;
        return CompileVariable(text, term);
    }
    if (text[0] != '"') return CompileMid(text, term);
    term.kind = StringTermKind::Literal;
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

// MID's number arguments keep their low 16 bits.
std::int16_t CountOf(const Context& ctx, const IntTerm& term) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<std::uint32_t>(IntOperandValue(ctx, term)) & 0xFFFFu));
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
    const AtomTable& atoms = *ctx.platform.atoms;
    for (int i = 0; i < plan.count && !out.full(); ++i) {
        const StringTerm& t = plan.terms[i];
        switch (t.kind) {
            case StringTermKind::Literal:
                out.append(t.literal);
                break;
            case StringTermKind::Variable:
                if (i == 0) {
                    atoms.GetName(ctx.vars.stringLetters[t.index], out);  // a whole copy, no search
                } else {
                    out.append(atoms.NameView(ctx.vars.stringLetters[t.index]));
                }
                break;
            case StringTermKind::Mid:
                out.append(MiddlePart(atoms.NameView(ctx.vars.stringLetters[t.index]), CountOf(ctx, t.start),
                                      CountOf(ctx, t.count)));
                break;
        }
    }
}

}  // namespace qv
