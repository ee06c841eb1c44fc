// The looks at a desktop that run instead of a script and work alike on every desktop:
// --windows[=json] and --capture-scenario, both over the desktop-neutral window listing.
#pragma once

#include <string_view>

#include "app/options.h"
#include "platform/desktop.h"

namespace qv {

// Lists the windows on standard output or writes them as a scenario file; the exit status (0; 74
// when standard output or the scenario file could not be written). desktopName
// ("x11", "sim") goes into the scenario's heading.
int LookAtDesktop(const Desktop& desktop, const Options& o, std::string_view desktopName);

}  // namespace qv
