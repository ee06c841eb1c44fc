// The command word nearest to a misspelt one, for "did you mean" in failure reports and in the
// checker. It searches the one command table, so a new command is suggested without more work.
#pragma once

#include <string_view>

namespace qv {

// The recognised command word (upper case) closest to word by edit distance, case ignored, when
// it is close enough to be a likely misspelling; nullptr otherwise.
const char* NearestCommandWord(std::string_view word);

}  // namespace qv
