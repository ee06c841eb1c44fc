// The key-string argument of the commands that type keys.
#pragma once

#include "dos/text.h"
#include "state/command_record.h"
#include "state/status.h"

namespace qv {

struct Context;

// Argument 1 as a key string: a string (ST_MISSING_PARAM, ST_INVALID_PARAM), cut to its longest
// length, not empty (ST_EMPTY_STRING).
Status ReadKeyStringArg(const Context& ctx, const CommandRecord& rec, Text& out);

}  // namespace qv
