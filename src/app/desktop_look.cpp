// --windows and --capture-scenario (see desktop_look.h).
#include "app/desktop_look.h"

#include <cstdio>

#include "app/checked_output.h"
#include "app/scenario_capture.h"
#include "app/window_report.h"
#include "core/exit_status.h"
#include "platform/window_listing.h"

namespace qv {

namespace {

int PrintListing(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    // fputs may only fill the buffer, so a full disk can first show at the flush; ferror also
    // catches a write that failed before it.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kExitCompleted;
    std::fputs("quorvale: --windows: cannot write to standard output\n", stderr);
    return kExitOutput;
}

}  // namespace

// One listing serves all the outputs. A --windows choice returns first, so no scenario is written
// when both options are set.
int LookAtDesktop(const Desktop& desktop, const Options& o, std::string_view desktopName) {
    const std::vector<ListedWindow> windows = ListTopLevelWindows(desktop);
    if (o.windows == WindowsListing::Text) return PrintListing(WindowsText(windows));
    if (o.windows == WindowsListing::Json) return PrintListing(WindowsJson(windows));
    // Whatever is neither Text nor Json lands here, so the caller must have checked that a look
    // was asked for, as both desktop sessions do with DesktopLookOption.
    const std::string text = CapturedScenario(windows, desktop.GetSystemMetrics(SM_CXSCREEN),
                                              desktop.GetSystemMetrics(SM_CYSCREEN), desktopName);
    if (std::string error; !WriteNamedOutput(o.captureScenarioPath, text, error)) {
        std::fprintf(stderr, "quorvale: --capture-scenario: cannot write %s: %s\n",
                     OutputName(o.captureScenarioPath).c_str(), error.c_str());
        return kExitOutput;
    }
    return kExitCompleted;
}

}  // namespace qv
