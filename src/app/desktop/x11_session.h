// A batch run on the real X11 desktop: checks that the display can be used, builds the Qt
// application and the host's services, loads the script and runs it.
#pragma once

#include "app/options.h"

namespace qv {

// The program's exit status (core/exit_status.h). No usable display, or an option that only the
// simulated desktop has, is a bad command line (status 64), decided before Qt starts.
int RunOnX11(const Options& options);

}  // namespace qv
