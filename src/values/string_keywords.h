// The string keywords: named texts usable wherever a string operand stands.
// One ordered table; the order decides which name a prefix match tries first.
#pragma once

#include "dos/text.h"

namespace qv {

struct Context;

struct StringKeyword {
    const char* name;
    // text: from the keyword's first character. Returns the position after the keyword and its
    // arguments (counted from text), POS_END or a Status.
    int (*eval)(Context& ctx, const char* text, Text& out);
    // What the editor's Insert menu puts into the script for it; null when it has no menu item.
    const char* insertTemplate;
};

// The first keyword in table order whose name, compared without regard to case, begins text.
const StringKeyword* MatchStringKeyword(const char* text);
// The keyword whose whole name is name, compared without regard to case, or null.
const StringKeyword* StringKeywordNamed(const char* name);

}  // namespace qv
