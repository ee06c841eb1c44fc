// A batch run on the simulated desktop. Everything the interpreter reaches is built here and
// handed to it through the context; the run itself is the same as on any desktop.
#include "app/sim_session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/batch_load.h"
#include "app/checked_output.h"
#include "app/sim_halt_report.h"
#include "app/sim_services.h"
#include "app/dialog_faces.h"
#include "core/context.h"
#include "core/exit_status.h"
#include "core/run_controller.h"
#include "core/startup.h"
#include "platform/atoms.h"
#include "platform/code_page.h"
#include "platform/dos_files.h"
#include "platform/edit_text.h"
#include "platform/host/console_message_box.h"
#include "platform/profiles.h"
#include "platform/sim/scenario_parser.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_message_boxes.h"

namespace qv {

namespace {

std::string JoinCommandLine(const Options& o) {
    std::string line = o.script;
    for (const auto& a : o.scriptArgs) line += " " + a;
    return line;
}

bool MapDrives(DosFiles& dos, const Options& o) {
    for (const auto& [letter, dir] : o.drives) {
        if (!dos.MapDrive(letter, dir)) {
            std::fprintf(stderr, "quorvale: cannot map drive %c: to %s\n", letter, dir.c_str());
            return false;
        }
    }
    return true;
}

// The Windows folder named by --windir exists already; the default one is made here, before
// the run, so a script always finds it.
bool PrepareWindowsDirectory(Profiles& profiles, const Options& o) {
    if (!o.windowsDir.empty()) {
        profiles.SetWindowsDirectory(o.windowsDir);
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(profiles.WindowsDirectoryHost(), ec);
    if (!ec) return true;
    std::fprintf(stderr, "quorvale: cannot make the Windows folder %s: %s\n",
                 profiles.WindowsDirectoryHost().c_str(), ec.message().c_str());
    return false;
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
    if (o.trace && (std::fflush(stderr) != 0 || std::ferror(stderr))) {
        std::fputs("quorvale: cannot write the trace to standard error\n", stderr);
        status = kExitOutput;
    }
    return status;
}

// Creates the main windows, loads the script and runs the message loop to the run's end.
int LoadAndRun(Context& ctx, SimDesktop& desktop, const Options& o) {
    if (!CreateMainWindows(ctx)) {
        std::fputs("quorvale: cannot create the main window\n", stderr);
        return kExitFailed;
    }
    desktop.ShowWindow(ctx.run.mainWindow, SW_SHOWMINIMIZED);
    if (!LoadBatchScript(ctx, o.script)) return kExitNotLoaded;
    StartRun(ctx);
    desktop.ShowWindow(ctx.run.mainWindow, SW_HIDE);
    std::optional<int> exit = desktop.RunMessageLoop();
    return exit ? *exit : ReportSimHalt(desktop.Halted(), o.script, ctx.run.executingLine);
}

// Who answers the boxes: the scenario, or the person at the console. The scenario's answers
// and the console never both apply, so answers that would go unused are refused.
bool CheckDialogsFace(const Options& o, const Scenario& scenario) {
    if (o.dialogs == DialogsChoice::Gui) {
        std::fputs("quorvale: --dialogs=gui needs the Qt dialogs, which this build does not have; "
                   "use --dialogs=scenario or --dialogs=console\n", stderr);
        return false;
    }
    if (o.dialogs == DialogsChoice::Console && !scenario.boxAnswers.empty()) {
        std::fprintf(stderr, "quorvale: %s: scenario line %d: answers are not used with --dialogs=console, "
                     "where the console answers every box\n", o.scenarioPath.c_str(),
                     scenario.boxAnswers.front().line);
        return false;
    }
    return true;
}

// Every screenshot that could not be written is a line on standard error, and makes a run that
// otherwise succeeded end with status 1.
int ReportScreenshots(const SimDesktop& desktop, int status) {
    for (const std::string& e : desktop.ScreenshotErrors()) std::fprintf(stderr, "quorvale: %s\n", e.c_str());
    return desktop.ScreenshotErrors().empty() || status != 0 ? status : 1;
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
    CheckedOutput transcriptOut;
    bool opened = true;
    std::ostream* transcript = OpenTranscript(transcriptOut, o, opened);
    if (!opened) return kExitUsage;

    AtomTable atoms;
    SimDesktop desktop(scenario, transcript);
    ConsoleMessageBoxes console(std::cin, std::cerr);
    SimMessageBoxes boxes(desktop, o.dialogs == DialogsChoice::Console ? &console : nullptr);
    if (o.timeLimitSeconds) desktop.SetTimeLimit(std::uint64_t{*o.timeLimitSeconds} * 1000);
    SimClipboard clipboard(desktop, AnsiToOem);
    DosFiles dos;
    if (!MapDrives(dos, o)) return kExitUsage;
    Profiles profiles(dos);
    if (!PrepareWindowsDirectory(profiles, o)) return kExitUsage;
    // Drive boundaries, and every folder a script can reach has its drive before the first line.
    dos.SetFollowLinks(o.followLinks);
    profiles.MapWindowsDirectory();
    dos.MapTempDirectory();
    TextBuffer script;
    SimServices services;
    if (std::string error; !services.Build(o, scenario, desktop, dos, error)) {
        std::fprintf(stderr, "quorvale: %s\n", error.c_str());
        return kExitUsage;
    }

    auto ctx = std::make_unique<Context>();
    ctx->platform = Platform{&atoms, &desktop, &boxes, &clipboard, &dos, &profiles, &script, nullptr};
    services.Attach(ctx->platform);
    // The dialogs: scripted answers, or the terminal with --dialogs=console.
    const std::unique_ptr<Dialogs> dialogs = MakeSimSessionDialogs(o, desktop, *ctx->platform.boxes, dos);
    ctx->platform.dialogs = dialogs.get();
    ctx->run.batchMode = true;
    ctx->run.commandLine.assign(JoinCommandLine(o));
    ctx->run.tickMs = o.tickMs;
    ctx->run.trace = o.trace ? stderr : nullptr;
    ctx->run.reportSink = o.quiet ? nullptr : stderr;

    int status = LoadAndRun(*ctx, desktop, o);
    // The picture is taken however the run ended, also when there was no run.
    std::string error;
    if (!o.screenshotPath.empty()) desktop.TakeScreenshot(o.screenshotPath, error);
    status = ReportScreenshots(desktop, status);
    return CheckOutputs(o, transcript ? &transcriptOut : nullptr, status);
}

}  // namespace qv
