// Picking a window with the mouse, as a person inspecting the desktop does: the interface the
// editor's Insert > Window Title... asks of the desktop it runs on. A desktop that cannot pick
// gives the editor no picker.
#pragma once

#include <functional>
#include <string>

namespace qv {

enum class WindowPick { Picked, Cancelled, Failed };

// Picked: title holds the clicked window's title (UTF-8; empty for a window without one).
// Failed: error says why (no display, another program holds the pointer or the keyboard).
using WindowTitlePicker = std::function<WindowPick(std::string& title, std::string& error)>;

}  // namespace qv
