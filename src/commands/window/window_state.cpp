// MAXIMIZE, WINDOW, MINIMIZE, HIDE, UNHIDE, RESTORE, CLOSE and ACTIVATE: one handler that changes
// the show state of the window named by a title or a handle, or of the active window.
#include "commands/window/window_target.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

struct ShowStateCommand {
    std::int16_t command;
    std::uint16_t showCommand;  // for the commands that call ShowWindow
};

constexpr ShowStateCommand kShowCommands[] = {
    {CMD_MAXIMIZE, SW_SHOWMAXIMIZED},
    {CMD_WINDOW, SW_SHOWNORMAL},
    {CMD_MINIMIZE, SW_SHOWMINIMIZED},
    {CMD_HIDE, SW_HIDE},
    {CMD_UNHIDE, SW_SHOW},
    {CMD_RESTORE, SW_RESTORE},
};

// The target from argument 0 (further arguments are not read), or the active window.
Status ChooseTarget(Context& ctx, const CommandRecord& rec, Hwnd& target) {
    if (rec.argCount == 0) return ActiveTarget(ctx, target);
    if (rec.kind[0] == ARG_STRING) {
        if (Status s = TargetByTitle(ctx, rec, 0, target); s != ST_OK) return s;
    } else if (rec.kind[0] == ARG_HANDLE) {
        target = static_cast<Hwnd>(rec.value[0]);
    } else {
        return ST_INVALID_PARAM;
    }
    return CheckTarget(ctx, target);
}

}  // namespace

Status HandleWindowState(Context& ctx, const CommandRecord& rec) {
    Hwnd target = 0;
    if (Status s = ChooseTarget(ctx, rec, target); s != ST_OK) return s;
    Desktop& desktop = *ctx.platform.desktop;
    switch (rec.command) {
        case CMD_CLOSE:
            // As if Close were chosen in its system menu; the program closes it (or asks) later.
            desktop.PostMessage(target, WM_SYSCOMMAND, SC_CLOSE, 0);
            return ST_OK;
        case CMD_ACTIVATE:
            desktop.SetActiveWindow(target);
            desktop.SwitchToThisWindow(target, true);
            return desktop.Refused() ? ST_COMMAND_FAILED : ST_OK;
        default:
            for (const ShowStateCommand& c : kShowCommands) {
                if (c.command == rec.command) {
                    desktop.ShowWindow(target, c.showCommand);
                    // A change the window manager would not make is a failure, not a success.
                    return desktop.Refused() ? ST_COMMAND_FAILED : ST_OK;
                }
            }
            return ST_CANNOT_USE;
    }
}

}  // namespace qv
