// Line execution and the three per-line reports.
#include "core/execute_line.h"

#include <cstdio>

#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/dispatch.h"
#include "core/failure_detail.h"
#include "core/flow.h"
#include "core/line_cache.h"
#include "core/line_plan.h"
#include "core/parser.h"
#include "core/report_line.h"
#include "core/script_text.h"
#include "core/trace_text.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "state/context.h"

namespace qv {

namespace {

constexpr const char* kCaption = "Quorvale";

std::uint16_t ActiveWindow(Context& ctx) {
    return ctx.platform.desktop ? ctx.platform.desktop->GetActiveWindow() : 0;
}

// The failure goes to the script's handler: no box, the run goes on at the handler.
void DivertToHandler(Context& ctx, Status status) {
    RunState& run = ctx.run;
    run.errorLine = run.executingLine;
    run.currentLine = run.handlerLine;
    run.errorValue = status;
}

// After a report the user answered: No ends the run, any other answer goes on and is counted
// against the run's success; a handler put aside by HANDLE is re-armed.
void AfterQuestion(Context& ctx, std::uint16_t answer) {
    RunState& run = ctx.run;
    if (answer == IDNO) {
        EndRunAtNextTick(ctx);
        run.end = RunEnd::Failed;
    } else if (run.continuedFailures < UINT16_MAX) {
        ++run.continuedFailures;
    }
    if (run.suspendedHandler != 0) {
        run.handlerLine = run.suspendedHandler;
        run.suspendedHandler = 0;
    }
}

[[gnu::noinline]] void ReportParseFailure(Context& ctx, Status status) {
    const char* message = StatusMessage(status);
    if (!message) message = "Undefined error";
    WriteReportLine(ctx, FailureLineText(ctx, status, message).c_str());
    char text[300];
    std::snprintf(text, sizeof text, "%s on line %i.\n\nContinue with next line?", message,
                  ctx.run.executingLine);
    ctx.run.message.assign(text);
    AfterQuestion(ctx, ShowBox(ctx, ctx.run.mainWindow, ctx.run.message.view(), kCaption,
                               MB_YESNO | MB_ICONEXCLAMATION));
}

[[gnu::noinline]] void ReportCommandFailure(Context& ctx, Status status) {
    WriteReportLine(ctx, FailureLineText(ctx, status, StatusMessage(status)).c_str());
    char text[300];
    std::snprintf(text, sizeof text, "%s on line %i.  Continue with next line?", StatusMessage(status),
                  ctx.run.executingLine);
    ctx.run.message.assign(text);
    AfterQuestion(ctx,
                  ShowBox(ctx, ctx.run.mainWindow, ctx.run.message.view(), "Quorvale - Error", MB_YESNO));
}

[[gnu::noinline]] void ReportFatal(Context& ctx, Status status) {
    char text[300], caption[64], line[64];
    std::snprintf(line, sizeof line, "fatal error #%i, run ended", status);
    WriteReportLine(ctx, FailureLineText(ctx, status, line).c_str());
    std::snprintf(text, sizeof text,
                  "An unknown and/or unrecoverable error has occurred on line %i.  Terminating current "
                  "batch job.  Please report the problem to Brimholt.",
                  ctx.run.executingLine);
    std::snprintf(caption, sizeof caption, "Quorvale - Fatal Error #%i", status);
    ctx.run.message.assign(text);
    ShowBox(ctx, ctx.run.mainWindow, ctx.run.message.view(), caption, MB_OK | MB_ICONSTOP);
    EndRunAtNextTick(ctx);
    ctx.run.end = RunEnd::Failed;
}

[[gnu::noinline]] void ReportFailure(Context& ctx, Status status) {
    if (ctx.run.handlerLine != 0) {
        DivertToHandler(ctx, status);
    } else if (StatusMessage(status)) {
        ReportCommandFailure(ctx, status);
    } else {
        ReportFatal(ctx, status);
    }
}

// The atoms of the line's string and word arguments belong to the line.
void ReleaseArgumentAtoms(Context& ctx) {
    ReleaseArgAtoms(ctx, ctx.run.record);
}

// Every way Ctrl+Break ends a run is reported once, with or without its box.
[[gnu::noinline]] void EndRunOnBreak(Context& ctx) {
    WriteReportLine(ctx, "USER_BREAK");
    EndRunAtNextTick(ctx);
    ctx.run.end = RunEnd::Break;
}

[[gnu::noinline]] void TraceLine(Context& ctx) {
    RunState& run = ctx.run;
    unsigned long ms = ctx.platform.desktop ? ctx.platform.desktop->GetTickCount() : 0;
    std::fprintf(run.trace, "[%8lu] %d: %s\n", ms, run.currentLine, TracedText(run).c_str());
}

// The line's text and plan: the kept line, or the line read afresh when there is no script text.
void BeginLine(Context& ctx, RunState& run) {
    if (CachedLine* cached = CachedLineAt(ctx, run.currentLine)) {
        run.lineText = cached->text.c_str();
        run.statementPlan = &cached->plan;
    } else {
        FetchLine(ctx, run.currentLine, run.lineBuffer);
        run.lineText = run.lineBuffer.c_str();
        run.statementPlan = nullptr;
    }
    ++run.currentLine;
    run.executingLine = run.currentLine;
    run.failureNote.clear();
    run.record.command = 0;
    run.record.argCount = 0;
}

// The line parsed through its plan when it has one. A planned blank, comment or label line (a
// loop's label at every turn) is known to be nothing to run without a call.
Status ParseLine(Context& ctx, RunState& run, const char* line) {
    if (!run.statementPlan) return ParseStatement(ctx, line, run.record);
    if (run.statementPlan->form == LineForm::Nop) return ST_NOP;
    return ParsePlanned(ctx, line, *run.statementPlan, run.record);
}

// A parse that failed is reported (or goes to the handler); true when Ctrl+Break was pressed
// meanwhile, while a box waited.
[[gnu::noinline]] bool AfterParseFailure(Context& ctx, Status parsed) {
    if (ctx.run.handlerLine != 0) {
        DivertToHandler(ctx, parsed);
    } else {
        ReportParseFailure(ctx, parsed);
    }
    return BreakPressed(ctx);
}

// Lets the system bring the key state up to date without taking a message away.
void PeekForKeyState(Context& ctx) {
    if (Desktop* desktop = ctx.platform.desktop) desktop->PeekForKeyState(ctx.run.mainWindow);
}

// What points into the line's text or plan is dropped with the line: a new script text may
// replace both before the next.
void EndLine(RunState& run) {
    run.lineText = nullptr;
    run.statementPlan = nullptr;
}

// IF ... GOTO as PlannedIfGoto read it (target a line or kIfDoesNotHold), with what the general
// path does around a parsed IF that succeeds: its looks at Ctrl+Break, before and after the
// command, and the look after the key state is brought up to date. The nested GOTO's own looks
// come between these with nothing acting between them, so they could tell nothing new. No
// argument holds an atom.
void RunPlannedIfGoto(Context& ctx, RunState& run, int target) {
    if (BreakPressed(ctx)) {
        EndRunOnBreak(ctx);
        return;
    }
    if (target >= 0) run.currentLine = static_cast<std::int16_t>(target);
    if (BreakPressed(ctx)) {
        EndRunWithBreakReport(ctx);
        return;
    }
    PeekForKeyState(ctx);
    if (BreakPressed(ctx)) EndRunOnBreak(ctx);
}

// The line when it is an IF ... GOTO that PlannedIfGoto reads; false, with nothing done, for
// any other.
[[gnu::noinline]] bool RanPlannedIfGoto(Context& ctx, RunState& run, const LinePlan& plan) {
    const int target = PlannedIfGoto(ctx, plan);
    if (target == kIfGeneral) return false;
    RunPlannedIfGoto(ctx, run, target);
    EndLine(run);
    return true;
}

}  // namespace

std::uint16_t ShowBox(Context& ctx, Hwnd owner, std::string_view text, std::string_view caption,
                      std::uint16_t style) {
    if (!ctx.platform.boxes) return DefaultBoxButton(style);
    return ctx.platform.boxes->Show(owner, text, caption, style);
}

void EndRunWithBreakReport(Context& ctx) {
    EndRunOnBreak(ctx);
    ShowBox(ctx, ActiveWindow(ctx), "USER_BREAK", kCaption, MB_OK);
}

int ExecuteLine(Context& ctx) {
    RunState& run = ctx.run;
    if (run.currentLine >= run.lineCount) return 1;
    BeginLine(ctx, run);
    // A loop's IF ... GOTO, met again, goes without a record; a traced line shows its record.
    const LinePlan* const plan = run.statementPlan;
    if (plan && plan->command == CMD_IF && plan->nested && plan->nested->command == CMD_GOTO && !run.trace &&
        RanPlannedIfGoto(ctx, run, *plan))
        return 0;
    const Status parsed = ParseLine(ctx, run, run.lineText);
    if (run.trace) TraceLine(ctx);  // after the parse, which tells what of the line may be shown
    if (BreakPressed(ctx)) {
        EndRunOnBreak(ctx);
    } else {
        // Nothing has acted since the look at Ctrl+Break above but a failure's report: the
        // dispatch needs no look of its own first, and a parsed line only one after a report.
        Status status = ST_OK;
        bool pressed = false;
        if (parsed == ST_OK) {
            status = DispatchCommand(ctx, run.record);  // which looks at Ctrl+Break as it returns
            pressed = status == ST_USER_BREAK;
        } else if (!IsSuccess(parsed)) {
            pressed = AfterParseFailure(ctx, parsed);
        }
        if (pressed) {
            EndRunWithBreakReport(ctx);
        } else {
            if (status != ST_OK) ReportFailure(ctx, status);
            PeekForKeyState(ctx);
            if (BreakPressed(ctx)) EndRunOnBreak(ctx);
        }
    }
    if (run.record.argCount != 0) ReleaseArgumentAtoms(ctx);
    EndLine(run);
    return 0;
}

}  // namespace qv
