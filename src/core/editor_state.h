// EditorState: what the editor knows of the script it holds.
#pragma once

#include <string_view>

#include "platform/text.h"

namespace qv {

struct EditorState {
    Text fileName;  // as shown in the title, upper case
    Text filePath;  // the full path the file was opened under
    bool modified = false;
};

struct Context;

// Gives the script text a new content, sets the main window's title and clears `modified`.
void SetEditorText(Context& ctx, std::string_view text, std::string_view title);

}  // namespace qv
