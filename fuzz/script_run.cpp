// Running a fuzzed script on the simulated desktop (see script_run.h).
#include "script_run.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/editor_state.h"
#include "core/run_controller.h"
#include "core/script_file.h"
#include "core/startup.h"
#include "dos/code_page.h"
#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "platform/atoms.h"
#include "platform/edit_text.h"
#include "platform/sim/scenario_parser.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_halt.h"
#include "platform/sim/sim_message_boxes.h"
#include "state/context.h"

namespace qv::fuzz {
namespace {

// Enough lines for loops, CALL and error handlers to come round a few times, few enough that
// every input ends quickly.
constexpr int kMaxTicks = 1000;

// A few windows, one of them a DOS program's and one owned, so that the window keywords, TITLEFILL,
// WAIT UNTIL and PREVAPP/NEXTAPP have something to find.
constexpr const char* kScenario =
    "window pad class=\"Notepad\" title=\"Notepad - A.TXT\" rect=10,10,210,110\n"
    "window dlg class=\"#32770\" title=\"Find\" owner=pad rect=20,20,120,80\n"
    "window dosbox title=\"MS-DOS Prompt\" dos state=minimized\n"
    "window calc class=\"SciCalc\" title=\"Calculator\" hidden\n"
    "active pad\n"
    "clipboard \"one\\r\\ntwo\"\n";

const qv::Scenario& TheScenario() {
    static const qv::Scenario scenario = [] {
        qv::ScenarioResult parsed = qv::ParseScenario(kScenario);
        if (!std::holds_alternative<qv::Scenario>(parsed)) {
            std::fprintf(stderr, "qvfuzz: %s\n", std::get<qv::ScenarioError>(parsed).Describe().c_str());
            std::abort();
        }
        return std::get<qv::Scenario>(parsed);
    }();
    return scenario;
}

}  // namespace

void RunFuzzScript(const Sandbox& box, const std::uint8_t* data, std::size_t size) {
    RunFuzzScriptWith(TheScenario(), box, data, size);
}

void RunFuzzScriptWith(const Scenario& scenario, const Sandbox& box, const std::uint8_t* data,
                       std::size_t size) {
    std::ofstream(box.drive + "/FUZZ.QVR", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    qv::AtomTable atoms;
    qv::SimDesktop desktop(scenario);
    qv::SimMessageBoxes boxes(desktop);
    qv::SimClipboard clipboard(desktop, qv::AnsiToOem);
    qv::DosFiles dos;
    if (!dos.MapDrive('C', box.drive)) std::abort();
    dos.SetTempDirectory(box.temp);
    qv::Profiles profiles(dos);
    profiles.SetWindowsDirectory(box.drive + "/WINDOWS");
    qv::TextBuffer script;
    auto ctx = std::make_unique<qv::Context>();
    ctx->platform = qv::Platform{&atoms, &desktop, &boxes, &clipboard, &dos, &profiles, &script, nullptr};
    ctx->run.batchMode = true;
    ctx->run.tickMs = 0;
    if (!qv::CreateMainWindows(*ctx)) std::abort();

    std::string text;
    std::vector<qv::ScriptWarning> warnings;
    if (qv::ReadScriptFile(dos, "C:\\FUZZ.QVR", text, warnings).outcome != qv::ScriptRead::Ok) return;
    qv::SetEditorText(*ctx, text, "Quorvale - FUZZ.QVR");
    qv::StartRun(*ctx);
    try {
        for (int tick = 0; tick < kMaxTicks && ctx->run.running; ++tick) qv::BLITIMERPROC(*ctx);
    } catch (const qv::SimHaltSignal&) {
        // The desktop ended the run where it stood (a wait nothing can end, a scenario that does
        // not fit); the program exits then, so the line's own atoms are not counted.
        if (ctx->run.running) qv::EndRun(*ctx);
        return;
    }
    if (ctx->run.running) qv::EndRun(*ctx);
    // Every atom a run takes belongs to a variable (released at the end) or to the line that
    // took it (released after the line).
    if (atoms.Count() != 0) {
        std::fprintf(stderr, "qvfuzz: %zu atoms left after the run\n", atoms.Count());
        std::abort();
    }
}

}  // namespace qv::fuzz
