// Text keywords. Each reads its arguments in order from where its word ends; a text argument
// that a count must follow may not reach the end of the line.
#include "values/text_keywords.h"

#include "dos/ansi_case.h"
#include "values/keyword_args.h"

namespace qv {

namespace {

// Cuts, measures and converts texts in two layers. The Part functions work on views alone and are
// shared with the string plans, which call MiddlePart without reading any text; the Eval functions
// read a keyword's arguments and then apply them. In the Eval functions one position starts after
// the keyword's word, is moved on by each argument reader and is finally returned to the
// evaluator. The Part results point into their input, so they are copied to out while the argument
// is still alive.
std::size_t Clamped(std::int16_t count, std::size_t size) {
    // Must come before the cast below, where a negative count would turn into a huge size.
    if (count <= 0) return 0;
    return static_cast<std::size_t>(count) < size ? static_cast<std::size_t>(count) : size;
}

// The text and the count of RIGHT and LEFT.
int ReadTextAndCount(Context& ctx, const char* text, Text& arg, std::int16_t& count) {
    int pos = NextToken(text);
    // The flag is true for an argument that another must follow and false for the last one, which
    // may end the line.
    if (!ReadTextArg(ctx, text, pos, arg, true)) return ST_PARAMETER_ERROR;
    if (!ReadCountArg(ctx, text, pos, count, false)) return ST_PARAMETER_ERROR;
    return pos;
}

template <unsigned char (*Convert)(unsigned char)>
int EvalConverted(Context& ctx, const char* text, Text& out) {
    Text arg;
    int pos = NextToken(text);
    if (!ReadTextArg(ctx, text, pos, arg, false)) return ST_PARAMETER_ERROR;
    // Cleared only once the argument has been read, so a failed read leaves out untouched.
    out.clear();
    // The cast through unsigned char keeps codes above 127 from arriving as negative values where
    // char is signed.
    for (char c : arg.view()) out.push_back(static_cast<char>(Convert(static_cast<unsigned char>(c))));
    return pos;
}

// Gives the conversion the exact signature that EvalConverted takes as its template argument.
unsigned char ToUpper(unsigned char c) {
    return AnsiUpperChar(c);
}
unsigned char ToLower(unsigned char c) {
    return AnsiLowerChar(c);
}

}  // namespace

std::string_view LeftPart(std::string_view text, std::int16_t count) {
    return text.substr(0, Clamped(count, text.size()));
}

std::string_view RightPart(std::string_view text, std::int16_t count) {
    // For "Hello" and 2 this starts at 5 - 2 = 3 and gives "lo"; a count of 0 starts at the end
    // and gives an empty view.
    return text.substr(text.size() - Clamped(count, text.size()));
}

std::string_view MiddlePart(std::string_view text, std::int16_t start, std::int16_t count) {
    std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
    // substr throws for a position past the end, so such a start is answered here with an empty
    // view.
    if (from >= text.size()) return text.substr(text.size());
    // The count is limited to what remains after from: "Hello" with start 4 and count 10 has from
    // 3, two characters left, and gives "lo".
    return text.substr(from, Clamped(count, text.size() - from));
}

int EvalLength(Context& ctx, const char* afterName, int next, std::int32_t& value) {
    Text arg;
    // LENGTH stands in integer expressions, so its argument is read by their helper and r is where
    // that expression goes on. On a status value is not written.
    int r = ReadIntKeywordText(ctx, afterName, next, arg);
    if (IsStatusResult(r)) return r;
    value = static_cast<std::int32_t>(arg.size());
    return r;
}

int EvalRight(Context& ctx, const char* text, Text& out) {
    Text arg;
    std::int16_t count = 0;
    int r = ReadTextAndCount(ctx, text, arg, count);
    if (!IsStatusResult(r)) out.assign(RightPart(arg.view(), count));
    return r;
}

int EvalLeft(Context& ctx, const char* text, Text& out) {
    Text arg;
    std::int16_t count = 0;
    int r = ReadTextAndCount(ctx, text, arg, count);
    if (!IsStatusResult(r)) out.assign(LeftPart(arg.view(), count));
    return r;
}

int EvalMid(Context& ctx, const char* text, Text& out) {
    Text arg;
    std::int16_t start = 0, count = 0;
    int pos = NextToken(text);
    // The order of the operands matters: each reader starts where the one before left pos, and the
    // first failure stops the rest.
    if (!ReadTextArg(ctx, text, pos, arg, true) || !ReadCountArg(ctx, text, pos, start, true) ||
        !ReadCountArg(ctx, text, pos, count, false))
        return ST_PARAMETER_ERROR;
    out.assign(MiddlePart(arg.view(), start, count));
    return pos;
}

int EvalAnsi(Context& ctx, const char* text, Text& out) {
    std::int32_t code = 0;
    int pos = NextToken(text);
    if (!ReadNumberArg(ctx, text, pos, code, false)) return ST_PARAMETER_ERROR;
    // Codes outside the range are refused, not wrapped: 256 fails instead of turning into 0.
    if (code < -1 || code > 255) return ST_PARAMETER_ERROR;
    out.clear();
    if (code != 0) out.push_back(static_cast<char>(code == -1 ? 255 : code));
    return pos;
}

int EvalUppercase(Context& ctx, const char* text, Text& out) {
    return EvalConverted<ToUpper>(ctx, text, out);
}

int EvalLowercase(Context& ctx, const char* text, Text& out) {
    return EvalConverted<ToLower>(ctx, text, out);
}

}  // namespace qv
