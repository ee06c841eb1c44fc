// The services every desktop's run shares (see run_files.h).
#include "app/run_files.h"

#include <cstdio>
#include <filesystem>

#include "app/batch_load.h"
#include "core/exit_status.h"
#include "core/run_controller.h"
#include "core/startup.h"
#include "dos/ansi_unicode.h"

namespace qv {

namespace {

// Words are joined by one space with no quoting, so an argument "x y" reads the same as the two
// arguments x and y.
std::string JoinCommandLine(const Options& o) {
    std::string line = AnsiOfHostText(o.script);
    for (const auto& a : o.scriptArgs) line += " " + AnsiOfHostText(a);
    return line;
}

// Stops at the first drive that fails; those before it stay mapped, and Prepare then gives up.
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
    // Makes missing parent folders too, and an existing folder is no error, so later runs pass as
    // well.
    std::filesystem::create_directories(profiles.WindowsDirectoryHost(), ec);
    if (!ec) return true;
    std::fprintf(stderr, "quorvale: cannot make the Windows folder %s: %s\n",
                 profiles.WindowsDirectoryHost().c_str(), ec.message().c_str());
    return false;
}

}  // namespace

bool RunFiles::Prepare(const Options& o) {
    // The || stops after a failed drive, so no Windows folder is made for a run that will not
    // start.
    if (!MapDrives(dos, o) || !PrepareWindowsDirectory(profiles, o)) return false;
    // Drive boundaries, and every folder a script can reach has its drive before the first line.
    dos.SetFollowLinks(o.followLinks);
    // Needs the folder that PrepareWindowsDirectory has set or made above.
    profiles.MapWindowsDirectory();
    dos.MapTempDirectory();
    return true;
}

// The context gets pointers to this object's members, so the RunFiles must outlive every use of
// ctx. A null trace or reportSink stands for --trace not given or --quiet given.
void RunFiles::Attach(Context& ctx, const Options& o) {
    ctx.platform.atoms = &atoms;
    ctx.platform.dos = &dos;
    ctx.platform.profiles = &profiles;
    ctx.platform.script = &script;
    ctx.run.batchMode = true;
    ctx.run.commandLine.assign(JoinCommandLine(o));
    ctx.run.tickMs = o.tickMs;
    ctx.run.trace = o.trace ? stderr : nullptr;
    ctx.run.reportSink = o.quiet ? nullptr : stderr;
}

// The main windows must exist before loading, and the script must be loaded before StartRun.
// onHalt supplies the status only when the message loop returns none; the early returns do not
// call it.
int LoadAndRunBatch(Context& ctx, Desktop& desktop, const Options& o, const std::function<int()>& onHalt) {
    if (!CreateMainWindows(ctx)) {
        std::fputs("quorvale: cannot create the main window\n", stderr);
        return kExitFailed;
    }
    desktop.ShowWindow(ctx.run.mainWindow, SW_SHOWMINIMIZED);
    if (!LoadBatchScript(ctx, o.script)) return kExitNotLoaded;
    StartRun(ctx);
    desktop.ShowWindow(ctx.run.mainWindow, SW_HIDE);
    const std::optional<int> exit = desktop.RunMessageLoop();
    return exit ? *exit : onHalt();
}

// The length is passed along because a string_view need not end in a null character.
void TraceLine(std::string_view line) {
    std::fprintf(stderr, "quorvale: %.*s\n", static_cast<int>(line.size()), line.data());
}

int CheckTraceOutput(const Options& o, int status) {
    // The stream's error mark stays set, so a write that failed earlier counts even if this flush
    // succeeds. The output status then replaces whatever the run returned.
    if (o.trace && (std::fflush(stderr) != 0 || std::ferror(stderr))) {
        std::fputs("quorvale: cannot write the trace to standard error\n", stderr);
        status = kExitOutput;
    }
    return status;
}

}  // namespace qv
