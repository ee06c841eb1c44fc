// The run controller. Lines run only inside timer ticks, so the message loop keeps answering
// the system between lines; a tick that arrives while one is being handled is dropped.
#include "core/run_controller.h"

#include "core/execute_line.h"
#include "core/exit_status.h"
#include "core/script_text.h"
#include "core/wait.h"
#include "dos/profiles.h"
#include "platform/desktop.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

// Drives a script from a timer: StartRun resets the run state and sets the timer, a tick runs one
// line or polls a pending wait, and EndRun stops the timer. The running and inTick flags decide
// whether a tick does anything. ExitStatusOf turns the recorded end into the exit code.
constexpr std::uint16_t kRunTimerId = 1;

// MOUSE reads the mouse speed from WIN.INI; make sure the entry is there.
void EnsureMouseSpeed(Context& ctx) {
    Profiles* profiles = ctx.platform.profiles;
    if (!profiles) return;
    // The default "X" comes back when the entry is missing, so it marks absence; an existing speed
    // is left alone.
    Text speed = profiles->GetProfileString("windows", "MouseSpeed", "X");
    if (speed[0] == 'X') profiles->WriteProfileString("windows", "MouseSpeed", "1");
}

}  // namespace

void StartRun(Context& ctx) {
    RunState& run = ctx.run;
    EnsureMouseSpeed(ctx);
    run.match.pattern.clear();
    run.loopTop = -1;
    run.LastLineCount = 0;
    run.LastFileCount = 0;
    ResetVariables(ctx);
    Desktop* desktop = ctx.platform.desktop;
    run.breakSnapshot = desktop ? static_cast<std::uint16_t>(desktop->GetKeyState(VK_CANCEL)) : 0;
    run.waitPending = false;
    run.inTick = false;
    run.end = RunEnd::Completed;
    run.continuedFailures = 0;
    run.running = true;
    if (desktop) {
        Context* self = &ctx;
        // The callback keeps a bare pointer to ctx, so ctx must outlive the timer.
        run.timerId = desktop->SetTimer(run.mainWindow, kRunTimerId, run.tickMs,
                                        [self](Hwnd, std::uint16_t) { BLITIMERPROC(*self); });
    }
    run.handlerLine = 0;
    run.suspendedHandler = 0;
    run.currentLine = 0;
    // CountLines stops at 32767, so the cast to 16 bits keeps the value.
    run.lineCount = static_cast<std::int16_t>(CountLines(ctx));
}

void BLITIMERPROC(Context& ctx) {
    RunState& run = ctx.run;
    if (run.inTick || !run.running) return;
    run.inTick = true;
    Desktop* desktop = ctx.platform.desktop;
    // While the loop's next turn would only bring this tick back, the next line runs at once.
    do {
        if (run.waitPending) {
            PollWait(ctx);
        } else if (ExecuteLine(ctx) == 1) {
            EndRun(ctx);
        }
    } while (run.running && desktop && desktop->TakeTickAtOnce(run.mainWindow, run.timerId));
    run.inTick = false;
}

void EndRun(Context& ctx) {
    RunState& run = ctx.run;
    ReleaseStrings(ctx);
    run.running = false;
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return;
    desktop->KillTimer(run.mainWindow, run.timerId);
    desktop->ShowWindow(run.mainWindow, SW_SHOW);
    if (run.batchMode) {
        desktop->PostQuitMessage(ExitStatusOf(ctx));
    } else {
        desktop->ShowWindow(run.mainWindow, SW_RESTORE);
    }
}

int ExitStatusOf(const Context& ctx) {
    switch (ctx.run.end) {
        case RunEnd::Completed:
            return ctx.run.continuedFailures == 0 ? kExitCompleted : kExitContinued;
        case RunEnd::Failed:
            return kExitFailed;
        case RunEnd::Break:
            return kExitBreak;
    }
    return kExitFailed;
}

}  // namespace qv
