// quorvale --check: the scripts named on the command line checked, not run. Lines on standard
// output in the form compilers use, then the count; nothing of a desktop is made.
#pragma once

#include "app/options.h"
#include "check/script_check.h"

namespace qv {

class DosFiles;

// What a check of a script reads: the keywords of desktop (a simulated one, so no real desktop is
// touched), and CALL's targets looked for through dos as a run would find them. Both by reference.
CheckSettings ScriptCheckSettings(DosFiles& dos, Desktop& desktop);

// 0: no errors (and, with --check=strict, no warnings); 1: problems found; 2: a script could not
// be read (the others are still checked); 64: options a check cannot use; 74: the output was lost.
int CheckScriptFiles(const Options& o);

}  // namespace qv
