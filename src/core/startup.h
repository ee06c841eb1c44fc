// Program start-up: the editor's main window and the edit control that holds the script.
#pragma once

namespace qv {

struct Context;

// The class of the program's main window, whichever face made it.
inline constexpr const char* kMainWindowClass = "TaskmillWClass";

// Creates the main window (hidden) and its edit control; false, with nothing left, on failure.
bool CreateMainWindows(Context& ctx);
// Gives ctx.run.mainWindow, made elsewhere (the editor's window), its edit control; false on failure.
bool CreateEditControl(Context& ctx);

}  // namespace qv
