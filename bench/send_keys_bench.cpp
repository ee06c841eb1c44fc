// SENDKEYS of 1000 characters into the simulated Notepad: five lines of 200 keys each (a line
// holds at most 255 characters), run as the run controller runs lines. Items are characters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/execute_line.h"
#include "core/startup.h"
#include "platform/atoms.h"
#include "platform/edit_text.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_message_boxes.h"
#include "state/context.h"

namespace qv {
namespace {

constexpr int kLines = 5;
constexpr std::size_t kKeysPerLine = 200;

// 200 characters of mixed text: lower and upper case, digits, punctuation and spaces.
std::string KeyLine() {
    const std::string phrase = "The Quick brown fox, 42 times: jumps! ";
    std::string keys;
    while (keys.size() < kKeysPerLine) keys += phrase;
    keys.resize(kKeysPerLine);
    return "SENDKEYS \"" + keys + "\"";
}

std::string Script() {
    std::string script;
    for (int i = 0; i < kLines; ++i) script += KeyLine() + "\r\n";
    return script;
}

void BM_SendKeys1000Characters(benchmark::State& state) {
    AtomTable atoms;
    SimDesktop desktop;
    SimMessageBoxes boxes{desktop};
    TextBuffer script(Script());
    auto ctx = std::make_unique<Context>();
    ctx->platform.atoms = &atoms;
    ctx->platform.desktop = &desktop;
    ctx->platform.boxes = &boxes;
    ctx->platform.script = &script;
    CreateMainWindows(*ctx);
    ctx->run.lineCount = kLines;
    desktop.WinExec("NOTEPAD.EXE", SW_SHOWNORMAL);
    const Hwnd edit = desktop.GetFocus();
    for (auto _ : state) {
        desktop.SetTextQuietly(edit, "");  // the typed text would otherwise grow without end
        ctx->run.currentLine = 0;
        for (int i = 0; i < kLines; ++i) benchmark::DoNotOptimize(ExecuteLine(*ctx));
    }
    if (desktop.FullText(edit).size() != kLines * kKeysPerLine)
        state.SkipWithError("the keys were not all typed");
    state.SetItemsProcessed(state.iterations() * kLines * static_cast<std::int64_t>(kKeysPerLine));
}
BENCHMARK(BM_SendKeys1000Characters);

}  // namespace
}  // namespace qv
