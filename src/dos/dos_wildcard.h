// DOS wildcard matching of one directory entry's name against a pattern such as *.TXT or ?X*.*.
// The rules are those of the DOS directory search, applied to fields of any length so that
// names longer than 8.3 match the same way: a name is split at its last dot into a base and an
// extension, the pattern likewise; `*` matches the rest of its field (what follows it in that
// field is ignored), `?` matches one character or the end of the field, any other character
// matches itself without regard to case. So `*` and `*.` find only names without an extension,
// and `*.*` finds every name.
#pragma once

#include <string_view>

namespace qv {

bool DosNameMatches(std::string_view pattern, std::string_view name);

// True when text holds `*` or `?`.
bool HasDosWildcards(std::string_view text);

}  // namespace qv
