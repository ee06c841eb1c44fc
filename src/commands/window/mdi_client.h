// Finding the MDI client of a window: its child of class "MDIClient", which holds the documents.
#pragma once

#include "platform/window_types.h"

namespace qv {

class Desktop;

// The first child of window whose class is "MDIClient" (case ignored), or 0.
Hwnd FindMdiClient(const Desktop& desktop, Hwnd window);

// True when the window's class is "MDIClient" (case ignored).
bool IsMdiClientWindow(const Desktop& desktop, Hwnd window);

}  // namespace qv
