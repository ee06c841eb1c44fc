// A file name or pattern split into the directory, drive and name pattern that COPY and REN work
// with, and the joining of a directory and a name.
#pragma once

#include <string>
#include <string_view>

#include "dos/dos_error.h"

namespace qv {

class DosFiles;

struct FileSpec {
    char drive = 0;       // 'A'..'Z'
    std::string dir;      // full DOS path when it can be had ("C:\DOCS", "A:\")
    std::string pattern;  // the name part, wildcards and all; may be empty
};

// Splits text at its last `\`, `/` or drive colon. "A:*.TXT" makes drive A current (its failure
// is the error returned) and takes that drive's current directory; a directory part that is
// empty ("\X") is the root, one that is only a drive ("C:\X") that drive's root; no separator
// means the current directory. The directory is made a full path before anything else changes
// the current directories, so a later change cannot move what it names.
DosError SplitFileSpec(DosFiles& dos, std::string_view text, FileSpec& out);

// dir + `\` + name, without doubling the separator after a root.
std::string JoinDosName(std::string_view dir, std::string_view name);

}  // namespace qv
