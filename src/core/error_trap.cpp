// Error trapping: ONERR arms a handler line, HANDLE, RETRY and CONTINUE leave the handler,
// ERROFF disarms it. The divert itself is line execution's; these commands only set the fields.
#include <cstdint>

#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/flow.h"
#include "state/context.h"

namespace qv {

namespace {

// ONERR line | label. A failing ONERR leaves no handler armed. Line index 0 stands for "no
// handler", so a handler can never start on the first line: a label there is refused too.
Status ArmHandler(Context& ctx, const CommandRecord& rec) {
    RunState& run = ctx.run;
    run.handlerLine = 0;
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    std::int32_t line = 0;
    if (rec.kind[0] == ARG_INT) {
        line = rec.value[0];
    } else if (rec.kind[0] == ARG_WORD) {
        Text name;
        if (!ReadArgText(ctx, rec, 0, name)) return ST_ABORT;
        line = FindLabel(ctx, name.view());
        if (line >= run.lineCount) return ST_NO_SUCH_LABEL;
    } else {
        return ST_INVALID_PARAM;
    }
    if (line < 1 || line >= run.lineCount) return ST_INVALID_PARAM;
    run.handlerLine = static_cast<std::int16_t>(line);
    return ST_OK;
}

// The failed line again. Before any failure was diverted there is no such line: the run goes on
// with the next line rather than fetch one before the script's first.
void RunFailedLineAgain(RunState& run) {
    if (run.errorLine > 0) run.currentLine = static_cast<std::int16_t>(run.errorLine - 1);
}

}  // namespace

Status HandleErrorTrap(Context& ctx, const CommandRecord& rec) {
    RunState& run = ctx.run;
    switch (rec.command) {
        case CMD_ONERR:
            return ArmHandler(ctx, rec);
        case CMD_HANDLE:  // the failed line again, with trapping suspended
            run.suspendedHandler = run.handlerLine;
            run.handlerLine = 0;
            RunFailedLineAgain(run);
            return ST_OK;
        case CMD_RETRY:  // the failed line again, handler still armed
            RunFailedLineAgain(run);
            return ST_OK;
        case CMD_CONTINUE:  // errorLine, counted from 1, is the index of the line after the failed one
            run.currentLine = run.errorLine;
            return ST_OK;
        case CMD_ERROFF:
            run.handlerLine = 0;
            return ST_OK;
        default:
            return ST_CANNOT_USE;
    }
}

}  // namespace qv
