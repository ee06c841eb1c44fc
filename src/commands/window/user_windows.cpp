// CREATEWINDOW, DISPLAYBITMAP, DESTROYWINDOW, WRITETEXT, GETHANDLE, GETTEXT and PAINTWINDOW share
// one entry in the command table; this routes each to its own handler, and holds what the
// drawing commands share.
#include "commands/window/user_windows.h"

#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

struct Route {
    std::int16_t command;
    CommandHandler handler;
};

constexpr Route kRoutes[] = {
    {CMD_CREATEWINDOW, HandleCreateWindow},   {CMD_DISPLAYBITMAP, HandleDisplayBitmap},
    {CMD_DESTROYWINDOW, HandleDestroyWindow}, {CMD_WRITETEXT, HandleWriteText},
    {CMD_GETHANDLE, HandleGetHandle},         {CMD_GETTEXT, HandleGetText},
    {CMD_PAINTWINDOW, HandlePaintWindow},
};

}  // namespace

Status HandleUserWindow(Context& ctx, const CommandRecord& rec) {
    for (const Route& r : kRoutes)
        if (r.command == rec.command) return r.handler(ctx, rec);
    return ST_CANNOT_USE;
}

Status TargetWindow(const Context& ctx, const CommandRecord& rec, int j, Hwnd& hwnd) {
    hwnd = static_cast<Hwnd>(rec.value[j]);
    const Desktop* desktop = ctx.platform.desktop;
    // A handle that names no window now is refused here, before anything is drawn: a stale or
    // zero handle must never reach the drawing services (where it could mean the whole screen).
    return desktop != nullptr && hwnd != 0 && desktop->IsWindow(hwnd) ? ST_OK : ST_NO_WINDOW_HANDLE;
}

Status ReadWindowTextPoint(const Context& ctx, const CommandRecord& rec, Hwnd& hwnd, Text& text) {
    if (rec.argCount < 4) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_HANDLE || rec.kind[1] != ARG_STRING || rec.kind[2] != ARG_INT ||
        rec.kind[3] != ARG_INT)
        return ST_INVALID_PARAM;
    if (Status s = TargetWindow(ctx, rec, 0, hwnd); s != ST_OK) return s;
    return ReadArgText(ctx, rec, 1, text) ? ST_OK : ST_ABORT;
}

Drawing* DrawingOf(const Context& ctx) {
    return ctx.platform.desktop ? ctx.platform.desktop->GetDrawing() : nullptr;
}

Status DrawStatus(DrawResult result) {
    switch (result) {
        case DrawResult::Drawn:
            return ST_OK;
        case DrawResult::NoMemory:
            return ST_NO_BUFFER_MEMORY;
        default:
            return ST_NO_WINDOW_HANDLE;
    }
}

}  // namespace qv
