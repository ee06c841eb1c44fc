// EditorState: what the editor knows of the script it holds.
#pragma once

#include <string>

#include "dos/text.h"

namespace qv {

struct EditorState {
    Text fileName;  // as shown in the title, upper case
    Text filePath;  // the full path the file was opened under
    // The script as its user named it (on the command line, or in CALL), in 8-bit text, for report
    // lines: a Linux path keeps its case there, so the line names a file an editor can open.
    std::string givenName;
    bool modified = false;
};

}  // namespace qv
