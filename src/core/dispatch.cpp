// The dispatcher, and the commands it carries out itself (END, STOP, PREVAPP, NEXTAPP, ALIGN,
// and the words that can never be used).
#include "core/dispatch.h"

#include <cstdint>

#include "core/command_table.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

// lineCount + 1, or lineCount itself when that is the top of the 16-bit range: a wrapped number
// would be below lineCount and the run would go on. Either is at or past the end.
void EndRunAtNextTick(Context& ctx) {
    const int end = ctx.run.lineCount + 1;
    ctx.run.currentLine = static_cast<std::int16_t>(end > INT16_MAX ? INT16_MAX : end);
}

Status Dispatch(Context& ctx, const CommandRecord& rec) {
    if (BreakPressed(ctx)) return ST_USER_BREAK;
    return DispatchCommand(ctx, rec);
}

Status DispatchCommand(Context& ctx, const CommandRecord& rec) {
    const CommandEntry* entry = rec.command <= kLastMatchedCommand ? CommandByNumber(rec.command) : nullptr;
    Status result = ST_CANNOT_USE;
    if (entry) {
        if (entry->gate == GATE_SERVICE && ctx.platform.systemService == nullptr) {
            result = ST_CANNOT_USE;
        } else {
            result = entry->handler(ctx, rec);
        }
    }
    return BreakPressed(ctx) ? ST_USER_BREAK : result;
}

Status HandleCannotUse(Context&, const CommandRecord&) {
    return ST_CANNOT_USE;
}

// END: arguments are ignored.
Status HandleEnd(Context& ctx, const CommandRecord&) {
    EndRunAtNextTick(ctx);
    return ST_OK;
}

// STOP: the STOP box, then the run ends whatever the box reported.
Status HandleStop(Context& ctx, const CommandRecord& rec) {
    Status s = HandleMessageBox(ctx, rec);
    EndRunAtNextTick(ctx);
    return s;
}

namespace {

// Walks the window order from `from` in direction `step` to the first titled window that is not
// the main window, and activates it. The walk ends at the end of the list; with no such window
// nothing is activated and the command still succeeds.
Status ActivateTitledWindow(Context& ctx, Hwnd from, std::uint16_t step) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return ST_OK;
    for (Hwnd w = from; w != 0; w = desktop->GetWindow(w, step)) {
        if (w != ctx.run.mainWindow && desktop->GetWindowTextLength(w) > 0) {
            desktop->SetActiveWindow(w);
            break;
        }
    }
    return ST_OK;
}

}  // namespace

Status HandlePrevApp(Context& ctx, const CommandRecord&) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return ST_OK;
    return ActivateTitledWindow(ctx, desktop->GetWindow(ctx.run.mainWindow, GW_HWNDLAST), GW_HWNDPREV);
}

Status HandleNextApp(Context& ctx, const CommandRecord&) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return ST_OK;
    return ActivateTitledWindow(ctx, desktop->GetWindow(ctx.run.mainWindow, GW_HWNDNEXT), GW_HWNDNEXT);
}

Status HandleAlign(Context& ctx, const CommandRecord&) {
    if (Desktop* desktop = ctx.platform.desktop) desktop->ArrangeIconicWindows(desktop->GetDesktopWindow());
    return ST_OK;
}

}  // namespace qv
