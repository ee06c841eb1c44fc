// Putting a window at a new place and size.
#include "commands/window/window_placement.h"

#include <cstdint>

#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

bool Fits16(int v) {
    return v >= INT16_MIN && v <= INT16_MAX;
}

}  // namespace

Status PlaceWindow(Context& ctx, Hwnd target, int x, int y, int width, int height) {
    if (!Fits16(x) || !Fits16(y) || !Fits16(x + width) || !Fits16(y + height)) return ST_INVALID_PARAM;
    Desktop& desktop = *ctx.platform.desktop;
    desktop.MoveWindow(target, x, y, width, height, true);
    // A window manager that will not move the window (a tiled one) makes the command fail.
    return desktop.Refused() ? ST_COMMAND_FAILED : ST_OK;
}

}  // namespace qv
