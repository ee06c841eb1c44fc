// The plans of the running script's lines, and where its labels are (core/line_cache.h reads
// and fills them), kept while the script text is unchanged. One per context.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/name_hash.h"
#include "state/line_plan.h"

namespace qv {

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

}  // namespace qv
