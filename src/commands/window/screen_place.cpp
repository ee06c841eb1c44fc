// CENTER, LEFT, RIGHT, TOP and BOTTOM: the active window against an edge of the screen or in its
// middle, keeping its size. A window larger than the screen gets a negative place.
#include "commands/window/window_placement.h"
#include "commands/window/window_target.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

Status HandlePlace(Context& ctx, const CommandRecord& rec) {
    Hwnd target = 0;
    if (Status s = ActiveTarget(ctx, target); s != ST_OK) return s;
    Desktop& desktop = *ctx.platform.desktop;
    const int cx = desktop.GetSystemMetrics(SM_CXSCREEN);
    const int cy = desktop.GetSystemMetrics(SM_CYSCREEN);
    Rect r;
    desktop.GetWindowRect(target, r);
    int x = r.left, y = r.top;
    const int w = r.Width(), h = r.Height();
    switch (rec.command) {
        case CMD_CENTER:  // division drops the remainder toward zero: -61 / 2 is -30
            x = (cx - w) / 2;
            y = (cy - h) / 2;
            break;
        case CMD_LEFT:
            x = 0;
            break;
        case CMD_RIGHT:
            x = cx - w;
            break;
        case CMD_TOP:
            y = 0;
            break;
        case CMD_BOTTOM:
            y = cy - h;
            break;
        default:
            return ST_CANNOT_USE;
    }
    return PlaceWindow(ctx, target, x, y, w, h);
}

}  // namespace qv
