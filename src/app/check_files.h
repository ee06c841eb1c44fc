// quorvale --check: the scripts named on the command line checked, not run. Lines on standard
// output in the form compilers use, then the count; nothing of a desktop is made.
#pragma once

#include "app/options.h"

namespace qv {

// 0: no errors (and, with --check=strict, no warnings); 1: problems found; 2: a script could not
// be read (the others are still checked); 64: options a check cannot use; 74: the output was lost.
int CheckScriptFiles(const Options& o);

}  // namespace qv
