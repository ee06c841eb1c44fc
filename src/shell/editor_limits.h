// The editor's limits, each named for what it bounds.
#pragma once

#include <cstddef>

namespace qv {

// Failure reports of one run kept for the report panel; a script that fails on every line of a
// loop would otherwise grow the list without end. One report per line a script can hold.
inline constexpr std::size_t kMaxRunReports = 32767;
// Scripts the File menu lists as opened last.
inline constexpr std::size_t kMaxRecentFiles = 8;

}  // namespace qv
