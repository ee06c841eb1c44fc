// The system service commands: TYPE, SETEXEC, GETEXEC and REBOOT (routed here after the
// dispatcher's check for the service), READ (which checks for it itself) and SHUTDOWN (which
// ends the session through the service or the desktop). Every way SHUTDOWN can come back
// means the session did not end, and reports ST_CANNOT_USE.
#include <cstdio>

#include "commands/input/service_commands.h"
#include "core/command_table.h"
#include "core/dispatch.h"
#include "core/execute_line.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/session_end.h"
#include "platform/system_service.h"
#include "state/context.h"

namespace qv {

namespace {

void CallService(Context& ctx, std::uint16_t function, ServiceCall& call) {
    call.function = function;
    ctx.platform.systemService->Entry(call);
}

// ExitWindows; when the session ends the run ends with it.
Status EndSession(Context& ctx, std::uint16_t returnCode) {
    SessionEnd* session = ctx.platform.session;
    if (session == nullptr || !session->ExitWindows(0, returnCode)) return ST_CANNOT_USE;
    EndRunAtNextTick(ctx);
    return ST_OK;
}

}  // namespace

Status HandleSystemService(Context& ctx, const CommandRecord& rec) {
    if (ctx.platform.systemService == nullptr) return ST_CANNOT_USE;
    switch (rec.command) {
        case CMD_TYPE:
            return TypeKeys(ctx, rec);
        case CMD_SETEXEC:
            return SetExec(ctx, rec);
        case CMD_GETEXEC:
            return GetExec(ctx, rec);
        case CMD_REBOOT: {
            ServiceCall call;
            CallService(ctx, SERVICE_REBOOT, call);
            return ST_OK;
        }
        default:
            return ST_CANNOT_USE;
    }
}

// READ: the service's answer, signed, in a box owned by the active window.
Status HandleRead(Context& ctx, const CommandRecord&) {
    if (ctx.platform.systemService == nullptr) return ST_CANNOT_USE;
    ServiceCall call;
    CallService(ctx, SERVICE_READ, call);
    char text[32];
    std::snprintf(text, sizeof text, "Result = %i", static_cast<int>(static_cast<std::int16_t>(call.result)));
    const Hwnd owner = ctx.platform.desktop ? ctx.platform.desktop->GetActiveWindow() : 0;
    ShowBox(ctx, owner, text, "Quorvale", MB_OK);
    return ST_OK;
}

// SHUTDOWN {code}: with an integer, ExitWindows with that code; otherwise through the service
// when it is there, else ExitWindows with 0.
Status HandleShutdown(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount >= 1 && rec.kind[0] == ARG_INT)
        return EndSession(ctx, static_cast<std::uint16_t>(rec.value[0]));
    if (ctx.platform.systemService != nullptr) {
        ServiceCall call;
        CallService(ctx, SERVICE_SHUTDOWN, call);
        return ST_CANNOT_USE;
    }
    return EndSession(ctx, 0);
}

}  // namespace qv
