// The string expression evaluator. Concatenation is right-recursive: each level evaluates one
// operand and, after an &, the rest of the text, keeping the first 255 characters of the whole.
#include "values/string_eval.h"

#include <charconv>

#include "state/context.h"
#include "state/status.h"
#include "values/int_eval.h"
#include "values/scanners.h"
#include "values/string_keywords.h"
#include "values/variables.h"

namespace qv {

namespace {

// `$#A`, `$!B`: the decimal text of a number variable (or any integer operand).
int ReadNumberText(Context& ctx, const char* text, Text& out) {
    std::int32_t value = 0;
    NumWidth width;
    int r = ReadIntOperand(ctx, text + 1, value, width);
    if (IsStatusResult(r)) return r;
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.assign(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    return AtOffset(1, r);
}

int ReadStringVariable(Context& ctx, const char* text, Text& out) {
    std::uint16_t index, type;
    int r = ScanVariableRef(ctx, text, index, type);
    if (IsStatusResult(r)) return r;
    if (!IsStringType(type)) return ST_PARAMETER_ERROR;
    FetchString(ctx, type, index, out);
    return r;
}

// A quoted literal; "" inside stands for one quote. Without its closing quote it runs to the end.
int ReadLiteral(const char* text, Text& out) {
    out.clear();
    int p = 1;
    for (;;) {
        char c = text[p];
        if (c == '\0') return POS_END;
        if (c == '"') {
            if (text[p + 1] != '"') return AtOffset(p + 1, NextToken(text + p + 1));
            ++p;
        }
        out.push_back(c);
        ++p;
    }
}

int ReadOperand(Context& ctx, const char* text, Text& out) {
    char c = text[0];
    if (c == '$')
        return text[1] == '#' || text[1] == '!' ? ReadNumberText(ctx, text, out)
                                                : ReadStringVariable(ctx, text, out);
    if (c == '"') return ReadLiteral(text, out);
    if (c == '#' || c == '!' || c == '@' || (c >= '0' && c <= '9')) return ST_PARAMETER_ERROR;
    const StringKeyword* kw = MatchStringKeyword(text);
    if (!kw) return ST_PARAMETER_ERROR;
    return kw->eval(ctx, text, out);
}

}  // namespace

int EvalStringExpr(Context& ctx, const char* text, Text& out) {
    int r = ReadOperand(ctx, text, out);
    if (IsStatusResult(r) || r == POS_END) return r;
    if (text[r] == '\0') return POS_END;
    if (text[r] != '&') return r;
    int rest = r + 1;
    while (text[rest] == ' ') ++rest;
    if (text[rest] == '\0') return POS_END;
    Text right;
    int rr = EvalStringExpr(ctx, text + rest, right);
    // An unreadable right operand is left for the caller; the & before it is consumed.
    if (IsStatusResult(rr)) return rest;
    out.append(right.view());
    return AtOffset(rest, rr);
}

}  // namespace qv
