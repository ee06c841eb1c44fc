// The plans of the running script's lines, and where its labels are, kept while the script text
// is unchanged: a revision of the text (the editor's text between runs, CALL's new script) drops
// them. One per context.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/line_plan.h"
#include "platform/name_hash.h"

namespace qv {

struct Context;

struct CachedLine {
    bool fetched = false;
    std::string text;  // the line as FetchLine gives it
    LinePlan plan;
};

struct LineCache {
    std::uint64_t linesRevision = 0;  // of the text the lines were read from; 0: none
    std::vector<CachedLine> lines;
    std::uint64_t labelsRevision = 0;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> labels;  // each label name's first line
    // The label found last, and its line: a loop's GOTO asks for the same one at every turn.
    std::string lastLabel;
    int lastLabelLine = -1;
};

// Line i of the script text with its plan, or null when there is no script text.
CachedLine* CachedLineAt(const Context& ctx, int i);

// The first line that carries label name, or -1 when none does.
int LabelLine(const Context& ctx, std::string_view name);

}  // namespace qv
