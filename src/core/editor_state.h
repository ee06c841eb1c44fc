// Changing the script the editor holds (its state is state/editor_state.h).
#pragma once

#include <string_view>

#include "state/editor_state.h"

namespace qv {

struct Context;

// Gives the script text a new content, sets the main window's title and clears `modified`.
void SetEditorText(Context& ctx, std::string_view text, std::string_view title);

}  // namespace qv
