// ScriptText: the only access to the lines of the script being run.
#pragma once

#include "dos/text.h"

namespace qv {

struct Context;

// The line count of the script text; an empty text counts one line.
int CountLines(const Context& ctx);
// Line i (from 0) into out: its first 255 characters at most, as the language reads it
// (script_line.h).
void FetchLine(const Context& ctx, int i, Text& out);

}  // namespace qv
