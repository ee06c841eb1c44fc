// Picking a window with the mouse, as a person inspecting the desktop does: the pointer (with a
// crosshair) and the keyboard are held by this program until the user clicks a window, whose
// title is read, or presses Escape. A connection of its own, so it works from any Qt program on
// the X server.
#pragma once

#include <string>

#include "platform/window_picker.h"

namespace qv {

// The X11 desktop's WindowTitlePicker.
WindowPick PickWindowTitle(std::string& title, std::string& error);

}  // namespace qv
