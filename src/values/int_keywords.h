// The integer keywords: named values usable wherever an integer operand stands.
// One ordered table; the order decides which name a prefix match tries first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

struct Context;

struct IntKeyword {
    const char* name;
    // afterName: the text right after the name; next: NextToken of it (where an argument begins).
    // Returns the position after the keyword (counted from afterName), POS_END or a Status.
    int (*eval)(Context& ctx, const char* afterName, int next, std::int32_t& value);
    // What the editor's Insert menu puts into the script for it; null when it has no menu item.
    const char* insertTemplate;
};

// The first keyword in table order whose name, compared without regard to case, begins text.
const IntKeyword* MatchIntKeyword(const char* text);
// The keyword whose whole name is name, compared without regard to case, or null.
const IntKeyword* IntKeywordNamed(const char* name);

}  // namespace qv
