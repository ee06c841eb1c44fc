// EditorState: what the editor knows of the script it holds.
#pragma once

#include "platform/text.h"

namespace qv {

struct EditorState {
    Text fileName;  // as shown in the title, upper case
    Text filePath;  // the full path the file was opened under
    bool modified = false;
};

}  // namespace qv
