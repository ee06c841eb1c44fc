// The key-string argument (see key_string_arg.h).
#include "commands/input/key_string_arg.h"

#include "core/arg_text.h"

namespace qv {
namespace {

// Turns a command's first argument into bounded key text; the limit counts slashes and braces too,
// so the cut can part options from their key.
constexpr std::size_t kKeyStringChars = 254;

}  // namespace

// The count and kind checks come before the read, so out is untouched on ST_MISSING_PARAM and
// ST_INVALID_PARAM.
Status ReadKeyStringArg(const Context& ctx, const CommandRecord& rec, Text& out) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_STRING) return ST_INVALID_PARAM;
    ReadArgText(ctx, rec, 0, out);
    out.truncate(kKeyStringChars);
    return out.empty() ? ST_EMPTY_STRING : ST_OK;
}

}  // namespace qv
