// WAIT: records what to wait for and returns; the run controller's tick then polls the condition
// instead of running lines, until the poll clears waitPending.
#include "core/wait.h"

#include <cstdint>

#include "core/arg_text.h"
#include "core/dispatch.h"
#include "core/execute_line.h"
#include "core/handlers.h"
#include "dos/ansi_case.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "state/context.h"
#include "values/find_window.h"

namespace qv {

namespace {

constexpr std::uint32_t kUnitMs = 990;
constexpr std::uint32_t kDosUnitMs = 90;  // a DOS program's window is active

struct Condition {
    const char* word;
    std::uint16_t kind;
};

constexpr Condition kConditions[] = {
    {"CLOSES", WAIT_CLOSES},       {"OPENS", WAIT_OPENS},     {"MAXIMIZES", WAIT_MAXIMIZES},
    {"MINIMIZES", WAIT_MINIMIZES}, {"WINDOWS", WAIT_WINDOWS},
};

bool IsNormalWindow(const Desktop& d, Hwnd w) {
    return !d.IsIconic(w) && !d.IsZoomed(w);
}

// Whether the wait of this kind is already over for the window found (0: none).
bool AlreadyOver(const Desktop& d, std::uint16_t kind, Hwnd w) {
    switch (kind) {
        case WAIT_CLOSES:
            return w == 0;
        case WAIT_OPENS:
            return w != 0;
        case WAIT_MAXIMIZES:
            return w == 0 || d.IsZoomed(w);
        case WAIT_MINIMIZES:
            return w == 0 || d.IsIconic(w);
        case WAIT_WINDOWS:
            return w == 0 || IsNormalWindow(d, w);
        default:
            return true;
    }
}

Status StartWait(RunState& run, std::uint16_t kind) {
    run.waitKind = kind;
    run.waitPending = true;
    return ST_OK;
}

// A window condition only others can bring about; time passes by itself.
bool WaitsForOthers(std::uint16_t kind) {
    return kind != WAIT_TIME;
}

// WAIT n: n units of 990 ms, or 90 ms while a DOS program's window is active.
Status WaitUnits(Context& ctx, std::int32_t value) {
    Desktop& d = *ctx.platform.desktop;
    RunState& run = ctx.run;
    const auto n = static_cast<std::int16_t>(value);
    if (n <= 0) return ST_OK;
    const bool dos = run.waitWindow != 0 && d.IsDosProgramTask(d.GetWindowTask(run.waitWindow));
    run.waitDeadline = d.GetTickCount() + static_cast<std::uint32_t>(n) * (dos ? kDosUnitMs : kUnitMs);
    return StartWait(run, WAIT_TIME);
}

// WAIT UNTIL title condition.
Status WaitUntil(Context& ctx, const CommandRecord& rec) {
    RunState& run = ctx.run;
    if (rec.argCount < 3 || rec.kind[1] != ARG_STRING || rec.kind[2] != ARG_WORD) return ST_INVALID_PARAM;
    Text title, word;
    ReadArgText(ctx, rec, 1, title);
    if (title.empty()) return ST_EMPTY_STRING;
    if (!ReadArgText(ctx, rec, 2, word)) return ST_ABORT;
    const Condition* condition = nullptr;
    for (const Condition& c : kConditions)
        if (AnsiEqualIgnoringCase(word.view(), c.word)) condition = &c;
    if (!condition) return ST_INVALID_PARAM;
    run.waitTitle = title;
    run.waitWindow = FindWindowByTitle(ctx, title.view());
    if (AlreadyOver(*ctx.platform.desktop, condition->kind, run.waitWindow)) return ST_OK;
    return StartWait(run, condition->kind);
}

// Ticks are unsigned and wrap; the deadline has come when it lies no further ahead than half
// the range, so a wait across the wrap lasts as long as any other.
bool DeadlineReached(std::uint32_t now, std::uint32_t deadline) {
    return static_cast<std::int32_t>(now - deadline) >= 0;
}

bool WaitIsOver(Context& ctx) {
    Desktop& d = *ctx.platform.desktop;
    RunState& run = ctx.run;
    const Hwnd w = run.waitWindow;
    switch (run.waitKind) {
        case WAIT_TIME:
            return DeadlineReached(d.GetTickCount(), run.waitDeadline);
        case WAIT_CLOSES:
            return FindWindowByTitle(ctx, run.waitTitle.view()) == 0;
        case WAIT_OPENS: {
            Hwnd found = FindWindowByTitle(ctx, run.waitTitle.view());
            if (found != 0) run.waitWindow = found;
            return found != 0;
        }
        case WAIT_MAXIMIZES:
            return !d.IsWindow(w) || d.IsZoomed(w);
        case WAIT_MINIMIZES:
            return !d.IsWindow(w) || d.IsIconic(w);
        case WAIT_WINDOWS:
            return !d.IsWindow(w) || IsNormalWindow(d, w);
        case WAIT_CLOSURE:
            return !d.IsWindow(w);
        default:
            return true;
    }
}

}  // namespace

// WAIT | WAIT n | WAIT UNTIL title condition | WAIT CLOSURE.
Status HandleWait(Context& ctx, const CommandRecord& rec) {
    RunState& run = ctx.run;
    Desktop* d = ctx.platform.desktop;
    if (!d) return ST_CANNOT_USE;
    run.waitWindow = d->GetActiveWindow();
    if (rec.argCount == 0) {
        ShowBox(ctx, run.waitWindow, "Click OK to continue.", "Quorvale", MB_OK);
        return ST_OK;
    }
    switch (rec.kind[0]) {
        case ARG_INT:
            return WaitUnits(ctx, rec.value[0]);
        case ARG_WORD: {
            Text word;
            if (!ReadArgText(ctx, rec, 0, word)) return ST_ABORT;
            if (AnsiEqualIgnoringCase(word.view(), "UNTIL")) return WaitUntil(ctx, rec);
            if (AnsiEqualIgnoringCase(word.view(), "CLOSURE")) return StartWait(run, WAIT_CLOSURE);
            return ST_INVALID_PARAM;
        }
        default:
            return ST_INVALID_PARAM;
    }
}

void PollWait(Context& ctx) {
    Desktop* d = ctx.platform.desktop;
    if (d && BreakPressed(ctx)) {
        // Ctrl+Break ends a wait at once, not when the wait is over.
        ctx.run.waitPending = false;
        EndRunWithBreakReport(ctx);
    } else if (!d || WaitIsOver(ctx)) {
        ctx.run.waitPending = false;
    } else if (WaitsForOthers(ctx.run.waitKind)) {
        d->AwaitOthers();
    } else {
        d->AwaitTime(ctx.run.waitDeadline);
    }
}

}  // namespace qv
