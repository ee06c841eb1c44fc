// DOS wildcard matching, field by field (see dos_wildcard.h).
#include "dos/dos_wildcard.h"

#include "dos/ansi_case.h"

namespace qv {
namespace {

struct Fields {
    std::string_view base;
    std::string_view ext;
};

// A name or pattern split at its last dot; without a dot the extension is empty.
Fields SplitAtLastDot(std::string_view s) {
    std::size_t dot = s.rfind('.');
    if (dot == std::string_view::npos) return {s, {}};
    return {s.substr(0, dot), s.substr(dot + 1)};
}

bool FieldMatches(std::string_view pattern, std::string_view field) {
    std::size_t i = 0;
    for (char p : pattern) {
        if (p == '*') return true;
        if (p == '?') {
            if (i < field.size()) ++i;  // at the field's end `?` matches the padding
            continue;
        }
        if (i >= field.size() || AnsiUpperChar(p) != AnsiUpperChar(field[i])) return false;
        ++i;
    }
    return i == field.size();
}

}  // namespace

bool DosNameMatches(std::string_view pattern, std::string_view name) {
    Fields p = SplitAtLastDot(pattern);
    Fields n = SplitAtLastDot(name);
    return FieldMatches(p.base, n.base) && FieldMatches(p.ext, n.ext);
}

bool HasDosWildcards(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace qv
