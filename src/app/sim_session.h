// A batch run on the simulated desktop: builds the platform, loads the script, runs it.
#pragma once

#include "app/options.h"

namespace qv {

// The program's exit status (core/exit_status.h): how the run ended, or why it did not start,
// or that its transcript or trace was lost.
int RunSimulated(const Options& options);

}  // namespace qv
