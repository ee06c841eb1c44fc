// SIZE and MOVE: a new size (keeping the top-left corner) or a new place (keeping the size) for
// the window named by a title or a handle, or the active window; a bare word may stand before
// the two numbers (MOVE "Notepad" TO 10 20).
#include "commands/window/window_placement.h"
#include "commands/window/window_target.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

// The target and the index of the first number.
Status ChooseTarget(Context& ctx, const CommandRecord& rec, Hwnd& target, int& first) {
    first = 1;
    if (rec.kind[0] == ARG_STRING) return TargetByTitle(ctx, rec, 0, target);
    if (rec.kind[0] == ARG_HANDLE) {
        target = static_cast<Hwnd>(rec.value[0]);
        return ST_OK;
    }
    first = 0;
    target = ctx.platform.desktop != nullptr ? ctx.platform.desktop->GetActiveWindow() : 0;
    return ST_OK;
}

}  // namespace

Status HandleSizeMove(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    Hwnd target = 0;
    int n = 0;
    if (Status s = ChooseTarget(ctx, rec, target, n); s != ST_OK) return s;
    if (rec.kind[n] == ARG_WORD) ++n;
    if (n + 1 >= rec.argCount || rec.kind[n] != ARG_INT || rec.kind[n + 1] != ARG_INT)
        return ST_INVALID_PARAM;
    if (Status s = CheckTarget(ctx, target); s != ST_OK) return s;
    Rect r;
    ctx.platform.desktop->GetWindowRect(target, r);
    int x = r.left, y = r.top, w = r.Width(), h = r.Height();
    if (rec.command == CMD_MOVE) {
        x = rec.value[n];
        y = rec.value[n + 1];
    } else {
        w = rec.value[n];
        h = rec.value[n + 1];
    }
    return PlaceWindow(ctx, target, x, y, w, h);
}

}  // namespace qv
