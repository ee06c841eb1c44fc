// The editor's face: `quorvale` with no script opens the editor window, one per X display.
#pragma once

#include "app/options.h"

namespace qv {

// Runs the editor until its window closes; the exit status. Without a display it says so and
// returns kExitUsage; when another editor holds the display it says so and returns kExitFailed.
int RunEditor(const Options& options, int argc, char** argv);

}  // namespace qv
