// The flow both programs share (see program.h).
#include "app/program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace

RunKind ChosenRun(const Options& o, const char* display, const char* waylandDisplay) {
    if (o.script.empty()) return RunKind::Editor;
    switch (ChosenDesktop(o, display, waylandDisplay)) {
        case DesktopChoice::X11: return RunKind::X11;
        case DesktopChoice::Wayland: return RunKind::Wayland;
        default: return RunKind::Sim;
    }
}

int RunProgram(int argc, char** argv, const RunEntries& entries) {
    // A closed pipe must be a write error the program reports, not a silent death. An ignored
    // signal is inherited across exec: whatever starts other programs gives them SIG_DFL back.
    std::signal(SIGPIPE, SIG_IGN);
    OptionsResult parsed = ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "quorvale: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return kExitUsage;
    }
    const Options& o = *parsed.options;
    if (o.help) return PrintToStdout(UsageText());
    if (o.version) return PrintToStdout("quorvale 1.31\n");
    switch (ChosenRun(o, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"))) {
        case RunKind::Editor:
            return entries.editor(o, argc, argv);
        case RunKind::X11:
            return entries.x11(o, argc, argv);
        case RunKind::Wayland:
            return entries.wayland(o, argc, argv);
        case RunKind::Sim:
            break;
    }
    if (o.trace) std::fputs("quorvale: desktop sim\n", stderr);
    return entries.sim(o, argc, argv);
}

}  // namespace qv
