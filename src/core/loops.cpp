// FOR, NEXT and BREAK: counted loops over an integer or long variable, on the run's loop stack.
// Loops are matched as they run: NEXT belongs to the innermost active loop.
#include "core/loops.h"

#include <cstdint>

#include "core/command_table.h"
#include "core/parser.h"
#include "core/script_text.h"
#include "state/context.h"
#include "values/int_arith.h"
#include "values/variables.h"

namespace qv {

namespace {

bool LoopRuns(std::int32_t start, std::int32_t end, std::int32_t step) {
    if (step > 0) return start <= end;
    if (step < 0) return start >= end;
    return true;
}

// The step's sign gives the direction, so equal bounds with a negative step end after one pass.
// A step FOR chose itself always agrees with the bounds; a step of 0 has no sign, and its loop
// keeps the bounds' direction, in which an unchanged variable never ends it.
bool CountsUpward(const LoopEntry& e) {
    return e.step != 0 ? e.step > 0 : e.end >= e.start;
}

// Continues after the first NEXT line that follows; ST_MISSING_NEXT when there is none.
Status SkipPastNext(Context& ctx) {
    int next = FindNext(ctx);
    if (next >= ctx.run.lineCount) return ST_MISSING_NEXT;
    ctx.run.currentLine = static_cast<std::int16_t>(next + 1);
    return ST_OK;
}

struct LoopBounds {
    std::int32_t value[3] = {0, 0, 1};  // start, end, step
    int count = 0;
};

// Arguments after the loop variable: words are skipped, up to three numbers are taken in order.
Status ReadLoopBounds(const CommandRecord& rec, LoopBounds& bounds) {
    for (int j = 1; j < rec.argCount && j < MAX_ARGS; ++j) {
        switch (rec.kind[j]) {
            case ARG_WORD:
                break;
            case ARG_INT:
            case ARG_LONG:
                if (bounds.count == 3) return ST_INVALID_PARAM;
                bounds.value[bounds.count++] = rec.value[j];
                break;
            default:
                return ST_INVALID_PARAM;
        }
    }
    // Two numbers counting down choose the step themselves.
    if (bounds.count == 2 && bounds.value[0] > bounds.value[1]) bounds.value[2] = -1;
    return ST_OK;
}

}  // namespace

int FindNext(const Context& ctx) {
    const int count = ctx.run.lineCount;
    Text line;
    for (int i = ctx.run.currentLine < 0 ? 0 : ctx.run.currentLine; i < count; ++i) {
        FetchLine(ctx, i, line);
        if (IsCommandLine(line.c_str(), CMD_NEXT)) return i;
    }
    return count;
}

// FOR variable {start} {end} {step}, words between the numbers ignored.
Status HandleFor(Context& ctx, const CommandRecord& rec) {
    RunState& run = ctx.run;
    if (run.loopTop >= kMaxLoops - 1) return ST_TOO_MANY_FORS;
    if (rec.argCount == 0 || !IsNumberType(rec.varType[0])) return ST_INVALID_PARAM;
    LoopBounds bounds;
    if (Status s = ReadLoopBounds(rec, bounds); s != ST_OK) return s;
    const std::int32_t start = bounds.value[0], end = bounds.value[1], step = bounds.value[2];
    if (!LoopRuns(start, end, step)) return SkipPastNext(ctx);
    LoopEntry& e = run.loopStack[++run.loopTop];
    e.varType = rec.varType[0];
    e.varIndex = rec.varIndex[0];
    e.returnLine = run.currentLine;
    e.start = start;
    e.end = end;
    e.step = step;
    StoreNumber(ctx, e.varType, e.varIndex, start);
    return ST_OK;
}

// NEXT: the variable is read afresh, so the body may change it; an integer variable keeps the
// low 16 bits of the sum while the test uses the whole 32-bit sum.
Status HandleNext(Context& ctx, const CommandRecord&) {
    RunState& run = ctx.run;
    if (run.loopTop < 0) return ST_NEXT_WITHOUT_FOR;
    const LoopEntry& e = run.loopStack[run.loopTop];
    std::int32_t value = WrappingAdd(FetchNumber(ctx, e.varType, e.varIndex), e.step);
    StoreNumber(ctx, e.varType, e.varIndex, value);
    const bool again = CountsUpward(e) ? value <= e.end : value >= e.end;
    if (again) {
        run.currentLine = e.returnLine;
    } else {
        --run.loopTop;
    }
    return ST_OK;
}

// BREAK: leaves the innermost loop after the first NEXT line that follows.
Status HandleBreak(Context& ctx, const CommandRecord&) {
    RunState& run = ctx.run;
    if (run.loopTop < 0) return ST_BREAK_WITHOUT_FOR;
    int next = FindNext(ctx);
    if (next >= run.lineCount) return ST_MISSING_NEXT;
    --run.loopTop;
    run.currentLine = static_cast<std::int16_t>(next + 1);
    return ST_OK;
}

}  // namespace qv
