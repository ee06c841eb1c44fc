// GETHANDLE and GETTEXT: a window's handle into a handle variable (the active window, or the
// one FindWindowByTitle finds), and a window's title into a string variable.
#include "commands/window/user_windows.h"
#include "core/arg_text.h"
#include "platform/desktop.h"
#include "state/context.h"
#include "values/find_window.h"
#include "values/variables.h"

namespace qv {

namespace {

constexpr std::size_t kTitleChars = 254;  // the most of a title GETTEXT reads

}  // namespace

// GETHANDLE @A ["title"]
Status HandleGetHandle(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    if (!IsHandleType(rec.varType[0])) return ST_INVALID_PARAM;
    const Desktop* desktop = ctx.platform.desktop;
    Hwnd hwnd = 0;
    if (rec.argCount == 1) {
        hwnd = desktop ? desktop->GetActiveWindow() : 0;
    } else {
        if (rec.kind[1] != ARG_STRING) return ST_INVALID_PARAM;
        Text title;
        if (!ReadArgText(ctx, rec, 1, title)) return ST_ABORT;
        if (title.empty()) return ST_EMPTY_STRING;
        hwnd = FindWindowByTitle(ctx, title.view());
        if (hwnd == 0) return ST_NO_WINDOW_TITLE;
    }
    StoreHandle(ctx, rec.varType[0], rec.varIndex[0], hwnd);
    return ST_OK;
}

// GETTEXT @W $T
Status HandleGetText(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_HANDLE || !IsStringType(rec.varType[1])) return ST_INVALID_PARAM;
    Hwnd hwnd = 0;
    if (Status s = TargetWindow(ctx, rec, 0, hwnd); s != ST_OK) return s;
    Text title;
    ctx.platform.desktop->GetWindowText(hwnd, title, kTitleChars);
    return StoreString(ctx, rec.varType[1], rec.varIndex[1], title.view());
}

}  // namespace qv
