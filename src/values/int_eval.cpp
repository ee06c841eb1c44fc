// The integer expression evaluator. It works on the text in place, left to right, and reports how
// far it got so the caller can go on with what follows. All arithmetic wraps in 32 bits
// (values/int_arith.h).
#include "values/int_eval.h"

#include <cstring>

#include "state/context.h"
#include "state/status.h"
#include "values/int_arith.h"
#include "values/int_keywords.h"
#include "values/scanners.h"
#include "values/variables.h"

namespace qv {

namespace {

constexpr int kPositionLimit = 255;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal literal at text; returns the number of digits.
int ReadLiteral(const char* text, std::int32_t& value) {
    std::uint32_t v = 0;
    int n = 0;
    while (IsDigit(text[n])) v = v * 10u + static_cast<std::uint32_t>(text[n++] - '0');
    value = WrapInt(v);
    return n;
}

// One unsigned operand at text: a variable, a literal or a keyword.
int ReadUnsignedOperand(Context& ctx, const char* text, std::int32_t& value) {
    std::uint16_t index, type;
    int r = ScanVariableRef(ctx, text, index, type);
    if (IsStatusResult(r)) return r;
    if (type != 0) {
        if (!IsNumberType(type)) return ST_PARAMETER_ERROR;
        value = FetchNumber(ctx, type, index);
        return r;
    }
    if (IsDigit(text[0])) {
        int n = ReadLiteral(text, value);
        return AtOffset(n, NextToken(text + n));
    }
    const IntKeyword* kw = MatchIntKeyword(text);
    if (!kw) return ST_PARAMETER_ERROR;
    const char* afterName = text + std::strlen(kw->name);
    return AtOffset(static_cast<int>(afterName - text),
                    kw->eval(ctx, afterName, NextToken(afterName), value));
}

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == ',' || c == ')';
}

// The result once the expression has ended at text[pos] (NUL: the end of the line).
int FinishAt(const char* text, int pos) {
    char c = text[pos];
    if (c == '\0') return POS_END;
    if (c == ')') return AtOffset(pos + 1, NextToken(text + pos + 1));
    if (c == ',') return AtOffset(pos, NextToken(text + pos));
    return pos;
}

}  // namespace

int ReadIntOperand(Context& ctx, const char* text, std::int32_t& value, NumWidth& width) {
    int start = 0;
    bool negative = text[0] == '-';
    if (negative) {
        start = 1;
        while (text[start] == ' ' || text[start] == ',') ++start;
        if (text[start] == '\0') return ST_PARAMETER_ERROR;
    }
    int r = ReadUnsignedOperand(ctx, text + start, value);
    if (IsStatusResult(r)) return r;
    if (negative) value = WrappingSub(0, value);
    width = WidthOf(value);
    return AtOffset(start, r);
}

int EvalIntExpr(Context& ctx, const char* text, std::int32_t& value, NumWidth& width) {
    IntAccumulator acc;
    int pos = -1;
    while (pos < kPositionLimit) {
        ++pos;
        while (text[pos] == ' ') ++pos;
        std::int32_t operand = 0;
        int r;
        if (text[pos] == '(') {
            r = AtOffset(pos + 1, EvalIntExpr(ctx, text + pos + 1, operand, width));
        } else {
            r = AtOffset(pos, ReadIntOperand(ctx, text + pos, operand, width));
        }
        if (IsStatusResult(r)) return r;
        // The operator after the operand; a NUL (or POS_END) ends the expression, and then pos
        // is not read again.
        char next = '\0';
        if (r != POS_END) {
            pos = r;
            next = IsOperator(text[pos]) ? text[pos] : '\0';
        }
        const bool more = IsAdditive(next) || IsMultiplicative(next);
        int status = 0;
        if (!acc.Take(operand, more ? next : '\0', status)) return status;
        if (!more) {
            value = acc.total;
            width = WidthOf(acc.total);
            return r == POS_END ? POS_END : FinishAt(text, pos);
        }
    }
    return ST_PARAMETER_ERROR;
}

}  // namespace qv
