// A batch run on a Wayland session: finds what the compositor offers, builds the Qt application on
// Wayland and the host's services, loads the script and runs it.
#pragma once

#include "app/options.h"

namespace qv {

// The program's exit status (core/exit_status.h). No compositor, one this program has no adapter
// for, or an option that only the simulated desktop has, is a bad command line (status 64),
// decided before Qt starts.
int RunOnWayland(const Options& options);

}  // namespace qv
