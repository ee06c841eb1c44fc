// The key wait shared by GETKEY and GETCHAR (see key_capture.h).
#include "commands/input/key_capture.h"

#include "core/dispatch.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {
namespace {

void DropTypedAheadKey(Desktop& desktop) {
    Message m;
    desktop.PeekMessage(m, 0, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
}

Status Wait(Context& ctx, Desktop& desktop, const KeyCapture& capture) {
    while (!capture.caught) {
        if (BreakPressed(ctx)) return ST_USER_BREAK;
        if (!desktop.InputCanArrive()) return ST_COMMAND_FAILED;
        Message m;
        if (desktop.PeekMessage(m, 0, 0, 0, PM_REMOVE))
            desktop.DispatchMessage(m);
        else if (!capture.caught)  // the look may have handed the hook its key
            desktop.WaitMessage();
    }
    return ST_OK;
}

}  // namespace

Status CaptureKey(Context& ctx, const CommandRecord& rec, CaptureProc hook, KeyCapture& capture) {
    Desktop* desktop = ctx.platform.desktop;
    if (desktop != nullptr) DropTypedAheadKey(*desktop);
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    if (!IsStringType(rec.varType[0])) return ST_INVALID_PARAM;
    KeyCapture* c = &capture;
    const KeyHookProc proc = [c, desktop, hook](std::int16_t, std::uint16_t vk, std::uint32_t keyData) {
        return hook(*c, *desktop, vk, keyData);
    };
    if (desktop == nullptr || !desktop->Supports(DesktopFeature::KeyboardHook)) return ST_CANNOT_USE;
    // Another program holds the keyboard: the key could not be caught.
    if (!desktop->SetKeyboardHook(proc)) return ST_COMMAND_FAILED;
    const Status result = Wait(ctx, *desktop, capture);
    desktop->RemoveKeyboardHook();
    return result;
}

}  // namespace qv
