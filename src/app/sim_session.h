// A batch run on the simulated desktop: builds the platform, loads the script, runs it.
#pragma once

#include "app/options.h"

namespace qv {

// The program's exit status: 0 completed, 1 failed, 2 not loaded, 130 Ctrl+Break, 64 bad setup.
int RunSimulated(const Options& options);

}  // namespace qv
