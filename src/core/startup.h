// Program start-up: the editor's main window and the edit control that holds the script.
#pragma once

namespace qv {

struct Context;

// Creates the main window (hidden) and its edit control; false, with nothing left, on failure.
bool CreateMainWindows(Context& ctx);

}  // namespace qv
