// Choosing and checking the target window of a window command.
#include "commands/window/window_target.h"

#include "core/arg_text.h"
#include "platform/desktop.h"
#include "state/context.h"
#include "values/find_window.h"

namespace qv {

Status TargetByTitle(Context& ctx, const CommandRecord& rec, int j, Hwnd& target) {
    Text title;
    if (!ReadArgText(ctx, rec, j, title)) return ST_STRING_STORAGE;
    if (title.empty()) return ST_EMPTY_STRING;
    target = FindWindowByTitle(ctx, title.view());
    return target != 0 ? ST_OK : ST_NO_WINDOW_TITLE;
}

Status CheckTarget(const Context& ctx, Hwnd target) {
    const Desktop* desktop = ctx.platform.desktop;
    if (desktop == nullptr || target == 0 || !desktop->IsWindow(target)) return ST_NO_WINDOW_HANDLE;
    // The desktop is no program's window: hiding, moving or closing it is refused.
    if (target == desktop->GetDesktopWindow()) return ST_INVALID_PARAM;
    return ST_OK;
}

Status ActiveTarget(const Context& ctx, Hwnd& target) {
    const Desktop* desktop = ctx.platform.desktop;
    target = desktop != nullptr ? desktop->GetActiveWindow() : 0;
    return CheckTarget(ctx, target);
}

}  // namespace qv
