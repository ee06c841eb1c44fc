// Reading the plans of the running script's lines and where its labels are (state/line_cache.h),
// kept while the script text is unchanged: a revision of the text (the editor's text between
// runs, CALL's new script) drops them.
#pragma once

#include <string_view>

#include "platform/edit_text.h"
#include "state/context.h"
#include "state/line_cache.h"

namespace qv {

// Line i of the script text with its plan (read and kept now if it was not), or null when there
// is no script text or no such line.
CachedLine* ReadLineAt(const Context& ctx, int i);

// Line i of the script text with its plan, or null when there is no script text. Inline: every
// line asks, and the kept line almost always answers.
inline CachedLine* CachedLineAt(const Context& ctx, int i) {
    const EditText* script = ctx.platform.script;
    if (!script || i < 0) return nullptr;
    LineCache& cache = ctx.lineCache;
    if (cache.linesRevision == script->Revision() && static_cast<std::size_t>(i) < cache.lines.size()) {
        CachedLine& line = cache.lines[static_cast<std::size_t>(i)];
        if (line.fetched) return &line;
    }
    return ReadLineAt(ctx, i);
}

// The first line that carries label name, or -1 when none does.
int LabelLine(const Context& ctx, std::string_view name);

}  // namespace qv
