// Handing a run over to the desktop program, which holds the X11 desktop and the editor: the lean
// program loads no display library, so a run that needs one becomes the other program in place.
#pragma once

#include <string>

#include "app/options.h"

namespace qv {

// The desktop program's path: beside the running program's own file (/proc/self/exe), never
// found through PATH or the current folder, so nothing outside chooses what runs. Empty with
// the reason in error when the running program's file cannot be read.
std::string DesktopProgramPath(std::string& error);

// Replaces this process by the desktop program with the same command line (execv: the same
// pid, standard streams and signals). Returns only when that fails, with the exit status after
// the reason on standard error.
int HandOverToDesktop(const Options& options, int argc, char** argv);

}  // namespace qv
