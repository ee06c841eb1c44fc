// Reading the plans of the running script's lines and where its labels are (state/line_cache.h),
// kept while the script text is unchanged: a revision of the text (the editor's text between
// runs, CALL's new script) drops them.
#pragma once

#include <string_view>

#include "state/line_cache.h"

namespace qv {

struct Context;

// Line i of the script text with its plan, or null when there is no script text.
CachedLine* CachedLineAt(const Context& ctx, int i);

// The first line that carries label name, or -1 when none does.
int LabelLine(const Context& ctx, std::string_view name);

}  // namespace qv
