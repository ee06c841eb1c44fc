// Picking a window with the mouse, as a person inspecting the desktop does: the pointer (with a
// crosshair) and the keyboard are held by this program until the user clicks a window, whose
// title is read, or presses Escape. A connection of its own, so it works from any Qt program on
// the X server.
#pragma once

#include <string>

namespace qv {

enum class WindowPick { Picked, Cancelled, Failed };

// Picked: title holds the clicked window's title (UTF-8; empty for a window without one).
// Failed: error says why (no X display, another program holds the pointer or the keyboard).
WindowPick PickWindowTitle(std::string& title, std::string& error);

}  // namespace qv
