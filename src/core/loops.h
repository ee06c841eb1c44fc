// The forward search for a NEXT line, used by FOR (a loop that runs no pass) and BREAK.
#pragma once

namespace qv {

struct Context;

// The index of the first NEXT line at or after currentLine, or lineCount. Nested loops are not
// counted: the first NEXT that follows is the one found.
int FindNext(const Context& ctx);

}  // namespace qv
