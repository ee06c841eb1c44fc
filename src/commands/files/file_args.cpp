// Argument readers shared by the file, list, profile and clipboard commands.
#include "commands/files/file_args.h"

#include "core/arg_text.h"
#include "core/context.h"
#include "dos/ansi_case.h"
#include "platform/atoms.h"
#include "values/variables.h"

namespace qv {

Status ReadNameArg(const Context& ctx, const CommandRecord& rec, int arg, Text& out, std::size_t maxChars) {
    out.clear();
    const std::uint16_t kind = rec.kind[arg];
    if (kind != ARG_STRING && kind != ARG_WORD) return ST_INVALID_PARAM;
    ReadArgText(ctx, rec, arg, out);
    out.truncate(maxChars);
    if (out.empty()) return kind == ARG_STRING ? ST_EMPTY_STRING : ST_ABORT;
    return ST_OK;
}

Status ReadElementArg(const CommandRecord& rec, int arg, int& element) {
    if (rec.kind[arg] != ARG_INT) return ST_INVALID_PARAM;
    element = ElementIndex(rec.value[arg]);
    return ST_OK;
}

Status ReadElementRange(const CommandRecord& rec, int firstArg, int& first, int& last) {
    if (Status s = ReadElementArg(rec, firstArg, first); s != ST_OK) return s;
    last = kElementCount - 1;
    if (rec.argCount > firstArg + 1) return ReadElementArg(rec, firstArg + 1, last);
    return ST_OK;
}

void UpperCaseText(Text& text) {
    Text upper;
    for (char c : text.view()) upper.push_back(static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c))));
    text = upper;
}

}  // namespace qv
