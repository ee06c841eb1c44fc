// A batch run on the simulated desktop. Everything the interpreter reaches is built here and
// handed to it through the context; the run itself is the same as on any desktop.
#include "app/sim_session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>

#include "app/batch_load.h"
#include "app/checked_output.h"
#include "app/desktop_look.h"
#include "app/dialog_faces.h"
#include "app/run_files.h"
#include "app/sim_backend.h"
#include "app/sim_halt_report.h"
#include "app/sim_services.h"
#include "core/exit_status.h"
#include "dos/ansi_case.h"
#include "platform/headless/console_message_box.h"
#include "platform/headless/sigint_break.h"
#include "platform/sim/scenario_parser.h"
#include "platform/sim/sim_desktop.h"
#include "state/context.h"

namespace qv {

namespace {

// An output file that is the script itself (--transcript=JOB.QVR JOB.QVR) would destroy it before
// it is read: refused before anything is written.
// Whether an output named out would land on the script: the load, and the outputs that go through
// the DOS layer, find a name that differs from the file's only in case.
bool IsScriptFile(const std::filesystem::path& out, const std::filesystem::path& script) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::equivalent(out, script, ec)) return true;
    const auto folder = [](const fs::path& p) {
        return p.has_parent_path() ? p.parent_path() : fs::path(".");
    };
    if (!fs::equivalent(folder(out), folder(script), ec) ||
        !AnsiEqualIgnoringCase(out.filename().string(), script.filename().string()))
        return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder(script), ec))
        if (AnsiEqualIgnoringCase(entry.path().filename().string(), script.filename().string())) return true;
    return false;
}

bool OutputsSpareScript(const Options& o) {
    const std::filesystem::path script = ScriptFileName(o.script);
    const std::pair<const char*, const std::string*> outputs[] = {{"--transcript", &o.transcriptPath},
                                                                  {"--screenshot", &o.screenshotPath}};
    for (const auto& [option, path] : outputs) {
        if (path->empty() || *path == "-" || !IsScriptFile(*path, script)) continue;
        std::fprintf(stderr, "quorvale: %s=%s would replace the script itself\n", option, path->c_str());
        return false;
    }
    return true;
}

// Opens the transcript named by --transcript ('-': standard output); nullptr when none is
// asked for. Sets ok to false when the file cannot be made.
std::ostream* OpenTranscript(CheckedOutput& out, const Options& o, bool& ok) {
    ok = true;
    if (o.transcriptPath.empty()) return nullptr;
    if (o.transcriptPath == "-") return &out;
    if (out.Open(o.transcriptPath)) return &out;
    std::fprintf(stderr, "quorvale: cannot write the transcript %s: %s\n", o.transcriptPath.c_str(),
                 std::strerror(out.Error()));
    ok = false;
    return nullptr;
}

// Output that was lost makes the run's record incomplete, so it outranks the run's own status.
int CheckOutputs(const Options& o, CheckedOutput* transcript, int status) {
    if (transcript && !transcript->Finish()) {
        std::string where = o.transcriptPath == "-" ? "to standard output" : o.transcriptPath;
        std::fprintf(stderr, "quorvale: cannot write the transcript %s: %s\n", where.c_str(),
                     std::strerror(transcript->Error()));
        status = kExitOutput;
    }
    return CheckTraceOutput(o, status);
}

// Who answers the boxes and dialogs: the scenario, or the person at the console. The scenario's
// answers and the console never both apply, so answers that would go unused are refused.
bool CheckDialogsFace(const Options& o, const Scenario& scenario) {
    if (o.dialogs == DialogsChoice::Gui) {
        std::fputs(
            "quorvale: --dialogs=gui needs the Qt dialogs of the X11 desktop (--desktop=x11); on the "
            "simulated desktop use --dialogs=scenario or --dialogs=console\n",
            stderr);
        return false;
    }
    if (o.dialogs != DialogsChoice::Console) return true;
    int line = 0;
    if (!scenario.boxAnswers.empty()) line = scenario.boxAnswers.front().line;
    if (!scenario.dialogAnswers.empty() && (line == 0 || scenario.dialogAnswers.front().line < line))
        line = scenario.dialogAnswers.front().line;
    if (line == 0) return true;
    std::fprintf(stderr,
                 "quorvale: %s: scenario line %d: answers are not used with --dialogs=console, "
                 "where the console answers every box and dialog\n",
                 o.scenarioPath.c_str(), line);
    return false;
}

// Every screenshot that could not be written is a line on standard error, and makes a run that
// otherwise succeeded end with status 1.
int ReportScreenshots(const SimDesktop& desktop, int status) {
    for (const std::string& e : desktop.ScreenshotErrors()) std::fprintf(stderr, "quorvale: %s\n", e.c_str());
    return desktop.ScreenshotErrors().empty() || status != 0 ? status : 1;
}

// The scenario's desktop as its set-up leaves it; a recording needs a person at a real desktop.
int LookAtSimulatedDesktop(const Scenario& scenario, const Options& o) {
    if (!o.recordPath.empty()) {
        std::fputs("quorvale: --record records a person at a real desktop (--desktop=x11)\n", stderr);
        return kExitUsage;
    }
    SimBackend backend(scenario, nullptr);
    return LookAtDesktop(backend.desktop, o, "simulated");
}

}  // namespace

int RunSimulated(const Options& o) {
    Scenario scenario;
    if (!o.scenarioPath.empty()) {
        ScenarioResult loaded = LoadScenarioFile(o.scenarioPath);
        if (auto* error = std::get_if<ScenarioError>(&loaded)) {
            std::fprintf(stderr, "quorvale: %s: %s\n", o.scenarioPath.c_str(), error->Describe().c_str());
            return kExitUsage;
        }
        scenario = std::get<Scenario>(loaded);
    }
    if (!CheckDialogsFace(o, scenario)) return kExitUsage;
    if (DesktopLookOption(o)) return LookAtSimulatedDesktop(scenario, o);
    if (!OutputsSpareScript(o)) return kExitUsage;
    CheckedOutput transcriptOut;
    bool opened = true;
    std::ostream* transcript = OpenTranscript(transcriptOut, o, opened);
    if (!opened) return kExitUsage;

    RunFiles files;
    if (!files.Prepare(o)) return kExitUsage;
    ConsoleMessageBoxes console(std::cin, std::cerr);
    SimBackend backend(scenario, transcript, o.dialogs == DialogsChoice::Console ? &console : nullptr);
    SimDesktop& desktop = backend.desktop;
    // Ctrl+C in the terminal is the break, as on the real desktops, instead of the signal's
    // default end: a run in a loop is stopped with its report whoever answers the boxes, and with
    // --dialogs=console it also cuts short the wait for an answer line.
    const auto ctrlC = std::make_unique<SigintBreak>([&desktop] { desktop.ToggleBreak(); });
    if (o.dialogs == DialogsChoice::Console) console.SetBreak(ctrlC.get());
    desktop.SetOutsideBreaks([signal = ctrlC.get()] {
        if (signal->Signalled()) signal->TakePending();
    });
    if (o.timeLimitSeconds) desktop.SetTimeLimit(std::uint64_t{*o.timeLimitSeconds} * 1000);
    SimServices services;
    if (std::string error; !services.Build(o, scenario, desktop, files.dos, error)) {
        std::fprintf(stderr, "quorvale: %s\n", error.c_str());
        return kExitUsage;
    }

    auto ctx = std::make_unique<Context>();
    files.Attach(*ctx, o);
    backend.Attach(ctx->platform);
    services.Attach(ctx->platform);
    // The dialogs: scripted answers, or the terminal with --dialogs=console.
    const std::unique_ptr<Dialogs> dialogs =
        MakeSimSessionDialogs(o, desktop, *ctx->platform.boxes, files.dos, ctrlC.get());
    ctx->platform.dialogs = dialogs.get();

    int status = LoadAndRunBatch(
        *ctx, desktop, o, [&] { return ReportSimHalt(desktop.Halted(), o.script, ctx->run.executingLine); });
    // The picture is taken however the run ended, also when there was no run.
    std::string error;
    if (!o.screenshotPath.empty()) desktop.TakeScreenshot(o.screenshotPath, error);
    status = ReportScreenshots(desktop, status);
    return CheckOutputs(o, transcript ? &transcriptOut : nullptr, status);
}

}  // namespace qv
