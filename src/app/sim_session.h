// A batch run on the simulated desktop: builds the platform, loads the script, runs it.
#pragma once

#include "app/options.h"

namespace qv {

// The program's exit status: 0 completed, 1 failed (also a wait nothing can end), 2 not loaded,
// 124 the time limit, 130 Ctrl+Break, 64 bad setup (also an answer that fits no box).
int RunSimulated(const Options& options);

}  // namespace qv
