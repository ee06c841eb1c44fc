// The flow both programs share (see program.h).
#include "app/program.h"

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/check_files.h"
#include "app/man_page.h"
#include "core/exit_status.h"

namespace qv {

namespace {

// What --help and --version print goes to standard output, which may be full or closed too.
int PrintToStdout(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kExitCompleted;
    std::fputs("quorvale: cannot write to standard output\n", stderr);
    return kExitOutput;
}

// What a build without the desktop program cannot do.
int NotInThisBuild(const char* what) {
    std::fprintf(stderr, "quorvale: %s: this build has no desktop program (built with QV_DESKTOP=OFF)\n",
                 what);
    return kExitUsage;
}

// SIGTERM and SIGHUP end a run at once, whatever it is doing (a wait, a sound), by their default
// action: the status is 143 or 129 and the programs the run started, each in a process group of
// its own, go on. Whatever started us may have blocked them; a SIGHUP ignored on purpose (nohup)
// stays ignored.
void EndOnTermination() {
    struct sigaction was {};
    if (sigaction(SIGHUP, nullptr, &was) == 0 && was.sa_handler != SIG_IGN) std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGHUP);
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

}  // namespace

RunKind ChosenRun(const Options& o, const char* display, const char* waylandDisplay) {
    if (o.edit || (o.script.empty() && !DesktopLookOption(o))) return RunKind::Editor;
    switch (ChosenDesktop(o, display, waylandDisplay)) {
        case DesktopChoice::X11:
            return RunKind::X11;
        case DesktopChoice::Wayland:
            return RunKind::Wayland;
        default:
            return RunKind::Sim;
    }
}

int RunProgram(int argc, char** argv, const RunEntries& entries) {
    // A closed pipe must be a write error the program reports, not a silent death. An ignored
    // signal is inherited across exec: whatever starts other programs gives them SIG_DFL back.
    std::signal(SIGPIPE, SIG_IGN);
    EndOnTermination();
    OptionsResult parsed = ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "quorvale: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return kExitUsage;
    }
    const Options& o = *parsed.options;
    if (o.help) return PrintToStdout(UsageText());
    if (o.version) return PrintToStdout(std::string(kVersionText) + "\n");
    // A check runs nothing, so it needs no desktop: both programs do it themselves.
    if (o.check) return CheckScriptFiles(o);
    // A build without a desktop program sees no display: it runs on the simulated desktop.
    switch (ChosenRun(o, entries.x11 ? std::getenv("DISPLAY") : nullptr,
                      entries.wayland ? std::getenv("WAYLAND_DISPLAY") : nullptr)) {
        case RunKind::Editor:
            if (!entries.editor) return NotInThisBuild("no script given, and no editor");
            return entries.editor(o, argc, argv);
        case RunKind::X11:
            if (!entries.x11) return NotInThisBuild("--desktop=x11");
            return entries.x11(o, argc, argv);
        case RunKind::Wayland:
            if (!entries.wayland) return NotInThisBuild("--desktop=wayland");
            return entries.wayland(o, argc, argv);
        case RunKind::Sim:
            break;
    }
    if (o.trace) std::fputs("quorvale: desktop sim\n", stderr);
    return entries.sim(o, argc, argv);
}

}  // namespace qv
