// A batch run on the X11 desktop. The display is opened and the options checked before the Qt
// application exists (Qt ends the process when its platform cannot start); then the host's
// services are built and the run is the same as on any desktop. Qt itself starts only when the
// run first needs it (qt_on_demand.h): a run of window commands never loads its platform.
#include "app/desktop/x11_session.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/desktop/x11_recording.h"
#include "app/desktop/x11_services.h"
#include "app/desktop_look.h"
#include "app/run_files.h"
#include "core/exit_status.h"
#include "platform/host/bus_autolaunch.h"
#include "platform/host/x11_desktop.h"
#include "platform/host/x11_display_loss.h"
#include "platform/qt/qt_on_demand.h"

namespace qv {

namespace {

// The time limit holds wherever the run is, a box waiting for its answer included, so the run
// ends at once. Every file a script replaces is replaced in one step, so none is left half written.
[[noreturn]] void EndAtTimeLimit(const Options& o) {
    std::fprintf(stderr, "quorvale: %s: the time limit of %u s ran out\n", o.script.c_str(),
                 *o.timeLimitSeconds);
    std::fflush(stderr);
    std::_Exit(kExitTimeLimit);
}

int RunOnDesktop(X11Desktop& desktop, const Options& o) {
    RunFiles files;
    if (!files.Prepare(o)) return kExitUsage;
    X11Services services(desktop, files);
    if (!services.Build(o)) return kExitUsage;
    if (o.timeLimitSeconds) desktop.SetTimeLimit(*o.timeLimitSeconds * 1000u, [&o] { EndAtTimeLimit(o); });
    auto ctx = std::make_unique<Context>();
    services.Attach(*ctx, o);
    // The desktop never ends a run by itself: the real user can always act.
    const int status = LoadAndRunBatch(*ctx, desktop, o, [] { return kExitFailed; });
    return CheckTraceOutput(o, status);
}

}  // namespace

int RunOnX11(const Options& o) {
    if (!RealDesktopTakesOptions(o)) return kExitUsage;
    std::string error;
    std::unique_ptr<X11Connection> x = X11Connection::Open(nullptr, error);
    if (!x) {
        std::fprintf(stderr, "quorvale: --desktop=x11: %s\n", error.c_str());
        return kExitUsage;
    }
    if (o.trace) std::fprintf(stderr, "quorvale: desktop x11 on display %s\n", x->Name().c_str());
    if (!x->HasWindowManager() && !o.quiet)
        std::fprintf(stderr,
                     "quorvale: no EWMH window manager on %s: windows are found through the X tree "
                     "and changed directly\n",
                     x->Name().c_str());
    QtOnDemand qt;
    X11Desktop desktop(std::move(x));
    if (o.trace) desktop.AccessibilityService().SetTrace(TraceLine);
    qt.SetPrepare([&desktop] { RefuseBusAutolaunch(desktop.Connection().Display()); });
    qt.SetStarted([&desktop] { desktop.QtStarted(); });
    EndProcessWhenDisplayLost(desktop.Connection(), kExitFailed);
    if (!o.recordPath.empty()) return RecordOnX11(desktop, o);
    if (DesktopLookOption(o)) return LookAtDesktop(desktop, o, "x11");
    return RunOnDesktop(desktop, o);
}

}  // namespace qv
