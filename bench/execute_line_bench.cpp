// Benchmarks of parsing and executing typical lines on the simulated desktop.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "core/execute_line.h"
#include "core/parser.h"
#include "core/startup.h"
#include "platform/atoms.h"
#include "platform/edit_text.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_message_boxes.h"
#include "state/context.h"

namespace qv {
namespace {

// Times single script lines, parsed and executed or parsed alone, against a Context wired to
// simulated platform objects. Each benchmark builds one BenchRun before its timed loop, so
// creating the windows is not measured. The platform pointers are set before CreateMainWindows
// gets the context, and ctx is declared last so that it is destroyed before the objects it points
// to.
struct BenchRun {
    AtomTable atoms;
    SimDesktop desktop;
    SimMessageBoxes boxes{desktop};
    TextBuffer script;
    std::unique_ptr<Context> ctx = std::make_unique<Context>();
    explicit BenchRun(const char* line) : script(line) {
        ctx->platform.atoms = &atoms;
        ctx->platform.desktop = &desktop;
        ctx->platform.boxes = &boxes;
        ctx->platform.script = &script;
        CreateMainWindows(*ctx);
        ctx->run.lineCount = 1;
    }
};

// One line executed again and again, as the run controller would on each tick.
void BM_ExecuteLine(benchmark::State& state, const char* line) {
    BenchRun b(line);
    for (auto _ : state) {
        // ExecuteLine moves on to the next line, so without this reset the second pass would start
        // past the script's single line.
        b.ctx->run.currentLine = 0;
        benchmark::DoNotOptimize(ExecuteLine(*b.ctx));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_ExecuteLine, comment, "; a comment line");
BENCHMARK_CAPTURE(BM_ExecuteLine, int_assignment, "#A = #B * 3 + (#C - 7) / 2");
BENCHMARK_CAPTURE(BM_ExecuteLine, string_assignment,
                  "$A = \"Dear \" & $N & \", you have \" & $#C & \" new files\"");
BENCHMARK_CAPTURE(BM_ExecuteLine, command_with_args, "END \"text\" 5 70000 word #A");

void BM_ParseStatement(benchmark::State& state, const char* line) {
    BenchRun b(line);
    for (auto _ : state) {
        // A new record for each pass keeps one parse's arguments out of the next; constructing it
        // is part of the measured time.
        CommandRecord rec;
        benchmark::DoNotOptimize(ParseStatement(*b.ctx, line, rec));
    }
}
BENCHMARK_CAPTURE(BM_ParseStatement, int_assignment, "#A = #A * 3 + (#B - 7) / 2");

}  // namespace
}  // namespace qv
