// FLASH count [title ...]: turns the caption of a window over and back count times, 760 ms a
// step, while other programs run. The count and the titles come in any order; the first title
// that names a window picks it, otherwise the active window flashes.
#include <cstdint>

#include "commands/window/window_target.h"
#include "core/arg_text.h"
#include "core/dispatch.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"
#include "values/find_window.h"

namespace qv {

namespace {

constexpr std::uint32_t kFlashStepMs = 760;

struct FlashRequest {
    std::int32_t count = 0;
    bool hasCount = false;
    Hwnd target = 0;
};

// The first integer is the count; string arguments are looked up until one names a window.
Status ReadFlashArguments(Context& ctx, const CommandRecord& rec, FlashRequest& req) {
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j) {
        if (rec.kind[j] == ARG_INT && !req.hasCount) {
            req.count = static_cast<std::int16_t>(rec.value[j] & 0xFFFF);
            req.hasCount = true;
        } else if (rec.kind[j] == ARG_STRING && req.target == 0) {
            Text title;
            if (!ReadArgText(ctx, rec, j, title)) return ST_STRING_STORAGE;
            if (title.empty()) return ST_EMPTY_STRING;
            req.target = FindWindowByTitle(ctx, title.view());
        }
    }
    return ST_OK;
}

// Lets other programs run until the step's time has passed; the tick difference survives the
// counter's wrap. False when the step must end early: Ctrl+Break, or the window has gone.
bool WaitOneStep(Context& ctx, Hwnd target) {
    Desktop& desktop = *ctx.platform.desktop;
    const std::uint32_t start = desktop.GetTickCount();
    Message msg;
    do {
        desktop.PeekMessage(msg, ctx.run.mainWindow, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
        if (BreakPressed(ctx) || !desktop.IsWindow(target)) return false;
    } while (desktop.GetTickCount() - start < kFlashStepMs);
    return true;
}

}  // namespace

Status HandleFlash(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    FlashRequest req;
    if (Status s = ReadFlashArguments(ctx, rec, req); s != ST_OK) return s;
    if (!req.hasCount) return ST_MISSING_PARAM;
    if (req.target == 0) {
        if (Status s = ActiveTarget(ctx, req.target); s != ST_OK) return s;
    }
    Desktop& desktop = *ctx.platform.desktop;
    const std::int32_t steps = req.count > 0 ? 2 * req.count : 0;
    for (std::int32_t i = 0; i < steps; ++i) {
        const bool over = i % 2 == 0;
        desktop.FlashWindow(req.target, over);
        if (!WaitOneStep(ctx, req.target)) {
            // Interrupted: the caption is turned back; the dispatcher reports a Ctrl+Break.
            if (over && desktop.IsWindow(req.target)) desktop.FlashWindow(req.target, false);
            break;
        }
    }
    return ST_OK;
}

}  // namespace qv
