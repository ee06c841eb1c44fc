// Putting a window at a new place and size, for MOVE, SIZE and the screen alignment commands.
#pragma once

#include "platform/window_types.h"
#include "state/status.h"

namespace qv {

struct Context;

// Moves the window to (x, y) with the given size. A rectangle whose edges leave the 16-bit range
// of screen coordinates is refused with ST_INVALID_PARAM and the window stays where it is, since
// the platform would otherwise wrap or cut it to a place nobody asked for.
Status PlaceWindow(Context& ctx, Hwnd target, int x, int y, int width, int height);

}  // namespace qv
