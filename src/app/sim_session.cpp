// A batch run on the simulated desktop. Everything the interpreter reaches is built here and
// handed to it through the context; the run itself is the same as on any desktop.
#include "app/sim_session.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/batch_load.h"
#include "core/context.h"
#include "core/run_controller.h"
#include "core/startup.h"
#include "platform/atoms.h"
#include "platform/code_page.h"
#include "platform/dos_files.h"
#include "platform/edit_text.h"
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
            return 64;
        }
        scenario = std::get<Scenario>(loaded);
    }
    std::ofstream transcriptFile;
    std::ostream* transcript = nullptr;
    if (o.transcriptPath == "-") {
        transcript = &std::cout;
    } else if (!o.transcriptPath.empty()) {
        transcriptFile.open(o.transcriptPath, std::ios::binary | std::ios::trunc);
        if (!transcriptFile) {
            std::fprintf(stderr, "quorvale: cannot write the transcript %s\n", o.transcriptPath.c_str());
            return 64;
        }
        transcript = &transcriptFile;
    }

    AtomTable atoms;
    SimDesktop desktop(scenario, transcript);
    SimMessageBoxes boxes(desktop);
    SimClipboard clipboard(desktop, AnsiToOem);
    DosFiles dos;
    if (!MapDrives(dos, o)) return 64;
    Profiles profiles(dos);
    if (!o.windowsDir.empty()) profiles.SetWindowsDirectory(o.windowsDir);
    TextBuffer script;

    auto ctx = std::make_unique<Context>();
    ctx->platform = Platform{&atoms, &desktop, &boxes, &clipboard, &dos, &profiles, &script, nullptr};
    ctx->run.batchMode = true;
    ctx->run.commandLine.assign(JoinCommandLine(o));
    ctx->run.tickMs = o.tickMs;
    ctx->run.trace = o.trace ? stderr : nullptr;

    if (!CreateMainWindows(*ctx)) return 1;
    desktop.ShowWindow(ctx->run.mainWindow, SW_SHOWMINIMIZED);
    int status = 2;  // the script could not be loaded
    if (LoadBatchScript(*ctx, o.script)) {
        StartRun(*ctx);
        desktop.ShowWindow(ctx->run.mainWindow, SW_HIDE);
        std::optional<int> exit = desktop.RunMessageLoop();
        status = exit ? *exit : 1;
    }
    // The picture is taken however the run ended, also when there was no run.
    std::string error;
    if (!o.screenshotPath.empty()) desktop.TakeScreenshot(o.screenshotPath, error);
    if (transcript) transcript->flush();
    return ReportScreenshots(desktop, status);
}

}  // namespace qv
