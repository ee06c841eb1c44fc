// A batch run on the Wayland desktop. The compositor is reached before the Qt application exists
// (Qt ends the process when its platform cannot start) and probed once it does; then the services
// are built and the run is the same as on any desktop.
#include "app/desktop/wayland_session.h"

#include <unistd.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/desktop_look.h"
#include "app/host_shares.h"
#include "app/run_files.h"
#include "core/exit_status.h"
#include "platform/headless/console_dialogs.h"
#include "platform/headless/console_message_box.h"
#include "platform/headless/host_network.h"
#include "platform/host/host_dde.h"
#include "platform/host/host_session_end.h"
#include "platform/host/host_sound.h"
#include "platform/qt/qt_break_signal.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/wayland/data_control_clipboard.h"
#include "platform/wayland/gnome_clipboard.h"
#include "platform/wayland/wayland_desktop.h"

namespace qv {

namespace {

[[noreturn]] void EndAtTimeLimit(const Options& o) {
    std::fprintf(stderr, "quorvale: %s: the time limit of %u s ran out\n", o.script.c_str(),
                 *o.timeLimitSeconds);
    std::fflush(stderr);
    std::_Exit(kExitTimeLimit);
}

std::string CurrentHostFolder(const DosFiles& dos) {
    std::string host;
    if (dos.HostPath(dos.CurrentDirectory(), host) != DOS_OK) return {};
    return host;
}

// The services of a Wayland run: boxes in the chosen face, the clipboard (data control where the
// compositor has it, else GNOME Shell's through Quorvale's extension, else Qt's, which works only
// while a window of ours has the focus), Ctrl+C.
struct WaylandServices {
    ConsoleMessageBoxes consoleBoxes{std::cin, std::cerr};
    std::unique_ptr<QtMessageBoxes> guiBoxes;
    std::unique_ptr<ConsoleDialogs> consoleDialogs;
    std::unique_ptr<QtDialogs> guiDialogs;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<QtBreakSignal> ctrlC;
    HostDde dde;
    std::unique_ptr<HostNetwork> network;
    std::unique_ptr<HostSound> sound;
    HostSessionEnd session;
};

bool BuildServices(WaylandServices& s, WaylandDesktop& desktop, RunFiles& files, const Options& o) {
    std::vector<NetShare> shares;
    if (std::string error; !HostShares(o, shares, error)) {
        std::fprintf(stderr, "quorvale: %s\n", error.c_str());
        return false;
    }
    s.network = std::make_unique<HostNetwork>(files.dos, shares);
    s.sound = HostSound::Open(files.dos);
    desktop.SetCurrentFolder([&files] { return CurrentHostFolder(files.dos); });
    s.guiBoxes = std::make_unique<QtMessageBoxes>([&desktop](Hwnd h) { return desktop.WidgetOf(h); },
                                                  [] { QApplication::beep(); });
    if (o.dialogs == DialogsChoice::Console) {
        s.consoleDialogs = std::make_unique<ConsoleDialogs>(std::cin, std::cerr, files.dos, s.consoleBoxes);
    } else {
        s.guiDialogs = std::make_unique<QtDialogs>(files.dos, *s.guiBoxes);
    }
    std::string why;
    s.clipboard = DataControlClipboard::Create(desktop.Client(), why);
    if (!s.clipboard) s.clipboard = GnomeClipboard::Create(why);
    if (!s.clipboard) s.clipboard = std::make_unique<QtClipboard>();
    s.ctrlC = std::make_unique<QtBreakSignal>([&desktop] { desktop.ToggleBreak(); });
    s.consoleBoxes.SetBreak(s.ctrlC.get());
    if (s.consoleDialogs) s.consoleDialogs->SetBreak(s.ctrlC.get());
    return true;
}

void AttachServices(WaylandServices& s, WaylandDesktop& desktop, RunFiles& files, Context& ctx,
                    const Options& o) {
    files.Attach(ctx, o);
    Platform& p = ctx.platform;
    p.desktop = &desktop;
    p.boxes =
        o.dialogs == DialogsChoice::Console ? static_cast<MessageBoxes*>(&s.consoleBoxes) : s.guiBoxes.get();
    p.dialogs = s.consoleDialogs ? static_cast<Dialogs*>(s.consoleDialogs.get()) : s.guiDialogs.get();
    p.clipboard = s.clipboard.get();
    p.dde = &s.dde;
    p.network = s.network.get();
    p.sound = s.sound.get();
    p.session = &s.session;
}

int RunOnDesktop(WaylandDesktop& desktop, const Options& o) {
    RunFiles files;
    if (!files.Prepare(o)) return kExitUsage;
    WaylandServices services;
    if (!BuildServices(services, desktop, files, o)) return kExitUsage;
    if (o.timeLimitSeconds) desktop.SetTimeLimit(*o.timeLimitSeconds * 1000u, [&o] { EndAtTimeLimit(o); });
    auto ctx = std::make_unique<Context>();
    AttachServices(services, desktop, files, *ctx, o);
    if (!desktop.InputProblem().empty())
        std::fprintf(stderr, "quorvale: keys and the mouse cannot be made up: %s\n",
                     desktop.InputProblem().c_str());
    // The desktop never ends a run by itself: the real user can always act.
    const int status = LoadAndRunBatch(*ctx, desktop, o, [] { return kExitFailed; });
    return CheckTraceOutput(o, status);
}

}  // namespace

int RunOnWayland(const Options& o) {
    if (!RealDesktopTakesOptions(o)) return kExitUsage;
    if (!o.recordPath.empty()) {
        // A Wayland compositor shows no client another's input, so there is nothing to record from.
        std::fputs(
            "quorvale: --record: the Wayland desktop lets no program watch the user's input; "
            "record on the X11 desktop (--desktop=x11)\n",
            stderr);
        return kExitUsage;
    }
    std::string error;
    std::unique_ptr<WaylandClient> client = WaylandClient::Connect(error);
    if (!client) {
        std::fprintf(stderr, "quorvale: --desktop=wayland: %s\n", error.c_str());
        return kExitUsage;
    }
    // The program's own windows go to the same compositor, under an app_id that tells them apart
    // from other programs' windows. The application comes before the probe, whose families on the
    // session bus need Qt's event loop.
    const std::string ownAppId = "quorvale-" + std::to_string(getpid());
    qputenv("QT_QPA_PLATFORM", "wayland");
    QGuiApplication::setDesktopFileName(QString::fromStdString(ownAppId));
    int argc = 1;
    char name[] = "quorvale";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    std::unique_ptr<CompositorWindows> windows = ProbeWindows(*client, error);
    if (!windows) {
        std::fprintf(stderr, "quorvale: --desktop=wayland: %s\n", error.c_str());
        return kExitUsage;
    }
    if (o.trace) std::fprintf(stderr, "quorvale: desktop wayland (%s)\n", windows->Name());
    WaylandDesktop desktop(std::move(client), std::move(windows), ownAppId);
    if (o.trace) desktop.AccessibilityService().SetTrace(TraceLine);
    if (DesktopLookOption(o)) return LookAtDesktop(desktop, o, "wayland");
    return RunOnDesktop(desktop, o);
}

}  // namespace qv
