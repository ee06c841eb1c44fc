// A batch run on the X11 desktop. The display is opened and the options checked before the Qt
// application exists (Qt ends the process when its platform cannot start); then the host's
// services are built and the run is the same as on any desktop.
#include "app/x11_session.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/host_shares.h"
#include "app/run_files.h"
#include "core/exit_status.h"
#include "platform/host/console_dialogs.h"
#include "platform/host/console_message_box.h"
#include "platform/host/host_dde.h"
#include "platform/host/host_network.h"
#include "platform/host/host_session_end.h"
#include "platform/host/host_sound.h"
#include "platform/host/qt_break_signal.h"
#include "platform/host/qt_clipboard.h"
#include "platform/host/qt_message_boxes.h"
#include "platform/host/x11_desktop.h"

namespace qv {

namespace {

// What only the simulated desktop has; false after the reason on standard error.
bool CheckX11Options(const Options& o) {
    const char* refused = nullptr;
    if (!o.scenarioPath.empty())
        refused = "--scenario";
    else if (!o.transcriptPath.empty())
        refused = "--transcript";
    else if (o.dialogs == DialogsChoice::Scenario)
        refused = "--dialogs=scenario";
    if (!refused) return true;
    std::fprintf(stderr, "quorvale: %s belongs to the simulated desktop; add --desktop=sim to use it\n",
                 refused);
    return false;
}

// The host's outside services: network drives from --share, sound when a device opens, no DDE
// server and no outside service to reach, and a session that is never ended from a script.
struct HostServices {
    HostDde dde;
    std::unique_ptr<HostNetwork> network;
    std::unique_ptr<HostSound> sound;
    HostSessionEnd session;

    bool Build(const Options& o, DosFiles& dos) {
        std::vector<NetShare> shares;
        if (std::string error; !HostShares(o, shares, error)) {
            std::fprintf(stderr, "quorvale: %s\n", error.c_str());
            return false;
        }
        network = std::make_unique<HostNetwork>(dos, shares);
        sound = HostSound::Open(dos);
        return true;
    }
    void Attach(Platform& p) {
        p.dde = &dde;
        p.network = network.get();
        p.sound = sound.get();
        p.session = &session;
    }
};

// The folder a started program runs in: the current DOS directory's.
std::string CurrentHostFolder(const DosFiles& dos) {
    std::string host;
    if (dos.HostPath(dos.CurrentDirectory(), host) != DOS_OK) return {};
    return host;
}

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
    desktop.SetCurrentFolder([&files] { return CurrentHostFolder(files.dos); });
    HostServices services;
    if (!services.Build(o, files.dos)) return kExitUsage;
    ConsoleMessageBoxes console(std::cin, std::cerr);
    QtMessageBoxes gui([&desktop](Hwnd h) { return desktop.WidgetOf(h); },
                       [&desktop] { desktop.Connection().Bell(); });
    MessageBoxes& boxes = o.dialogs == DialogsChoice::Console ? static_cast<MessageBoxes&>(console) : gui;
    ConsoleDialogs dialogs(std::cin, std::cerr, files.dos, boxes);
    QtClipboard clipboard;
    QtBreakSignal ctrlC([&desktop] { desktop.ToggleBreak(); });
    if (!desktop.WatchBreakKey())
        std::fputs(
            "quorvale: Ctrl+Break on the X keyboard cannot be watched (another program holds it); "
            "Ctrl+C in the terminal still breaks the run\n",
            stderr);
    if (o.timeLimitSeconds) desktop.SetTimeLimit(*o.timeLimitSeconds * 1000u, [&o] { EndAtTimeLimit(o); });

    auto ctx = std::make_unique<Context>();
    files.Attach(*ctx, o);
    ctx->platform.desktop = &desktop;
    ctx->platform.boxes = &boxes;
    ctx->platform.clipboard = &clipboard;
    ctx->platform.dialogs = &dialogs;
    services.Attach(ctx->platform);
    // The desktop never ends a run by itself: the real user can always act.
    const int status = LoadAndRunBatch(*ctx, desktop, o, [] { return kExitFailed; });
    return CheckTraceOutput(o, status);
}

}  // namespace

int RunOnX11(const Options& o) {
    if (!CheckX11Options(o)) return kExitUsage;
    std::string error;
    std::unique_ptr<X11Connection> x = X11Connection::Open(nullptr, error);
    if (!x) {
        std::fprintf(stderr, "quorvale: --desktop=x11: %s\n", error.c_str());
        return kExitUsage;
    }
    if (o.trace) std::fprintf(stderr, "quorvale: desktop x11 on display %s\n", x->Name().c_str());
    // The program's own windows go to the same X server, whatever QT_QPA_PLATFORM says.
    qputenv("QT_QPA_PLATFORM", "xcb");
    int argc = 1;
    char name[] = "quorvale";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    X11Desktop desktop(std::move(x));
    return RunOnDesktop(desktop, o);
}

}  // namespace qv
