// Labels: the search that GOTO and ONERR use to turn a label name into a line.
#pragma once

#include <string_view>

namespace qv {

struct Context;

// The index of the first line `:name` (leading spaces allowed; the name compared exactly, with
// case and trailing characters), or lineCount when no line carries it.
int FindLabel(const Context& ctx, std::string_view name);

}  // namespace qv
