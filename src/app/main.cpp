// quorvale: runs a .QVR script on the chosen desktop, or, given none, opens the editor.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/editor_session.h"
#include "app/options.h"
#include "app/sim_session.h"
#include "app/x11_session.h"
#include "core/exit_status.h"

namespace {

// What --help and --version print goes to standard output, which may be full or closed too.
int PrintToStdout(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return qv::kExitCompleted;
    std::fputs("quorvale: cannot write to standard output\n", stderr);
    return qv::kExitOutput;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe must be a write error the program reports, not a silent death. An ignored
    // signal is inherited across exec: whatever starts other programs gives them SIG_DFL back.
    std::signal(SIGPIPE, SIG_IGN);
    qv::OptionsResult parsed = qv::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "quorvale: %s\n%s", parsed.error.c_str(), qv::UsageText().c_str());
        return qv::kExitUsage;
    }
    const qv::Options& o = *parsed.options;
    if (o.help) return PrintToStdout(qv::UsageText());
    if (o.version) return PrintToStdout("quorvale 1.31\n");
    if (o.script.empty()) return qv::RunEditor(o, argc, argv);
    if (qv::ChosenDesktop(o, std::getenv("DISPLAY")) == qv::DesktopChoice::X11) return qv::RunOnX11(o);
    if (o.trace) std::fputs("quorvale: desktop sim\n", stderr);
    return qv::RunSimulated(o);
}
