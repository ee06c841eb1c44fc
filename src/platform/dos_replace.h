// Replacing a DOS file by a finished file of the same folder in one rename, so that the file
// named holds either all of its old bytes or all of the new ones, never a mix. Commands that
// rewrite or overwrite a file (COPY's target, WRITETO) write the new bytes beside it first.
#pragma once

#include <string_view>

#include "platform/dos_error.h"

namespace qv {

class DosFiles;

// Puts the file newName in the place of targetName (which need not exist). An existing target
// passes its permissions on; a symbolic link is followed, so the file it names is replaced.
// DOS_ACCESS_DENIED for a target that is a directory or read-only; on any failure both files
// stay as they were. The new file is flushed to disk before it takes the name.
DosError ReplaceDosFile(DosFiles& dos, std::string_view newName, std::string_view targetName);

}  // namespace qv
