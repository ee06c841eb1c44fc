// The X11 run's services (see x11_services.h).
#include "app/desktop/x11_services.h"

#include <cstdio>

#include "app/host_shares.h"

namespace qv {

namespace {

// The folder a started program runs in: the current DOS directory's.
std::string CurrentHostFolder(const DosFiles& dos) {
    std::string host;
    // Any result but DOS_OK gives an empty string, so whatever HostPath may have left in host is
    // not passed on.
    if (dos.HostPath(dos.CurrentDirectory(), host) != DOS_OK) return {};
    return host;
}

// Where another program's window stands, for a box it owns: shown and not minimized, else nothing
// (the box is then centred on the screen). The program's own windows are placed by their widgets.
ForeignFrameOf ForeignFrames(const X11Desktop& desktop) {
    // The returned function keeps a reference to the desktop, so it must not be called once the
    // desktop is gone.
    return [&desktop](Hwnd h) -> std::optional<QRect> {
        Rect r;
        // The order matters: GetWindowRect comes last, and r is read only after it has succeeded.
        if (h == 0 || desktop.WidgetOf(h) || !desktop.IsWindowVisible(h) || desktop.IsIconic(h) ||
            !desktop.GetWindowRect(h, r))
            return std::nullopt;
        // QRect takes a width and a height here, not the right and bottom edges.
        return QRect(r.left, r.top, r.Width(), r.Height());
    };
}

}  // namespace

X11Services::X11Services(X11Desktop& desktop, RunFiles& files)
    : desktop_(desktop),
      files_(files),
      guiBoxes_([&desktop](Hwnd h) { return desktop.WidgetOf(h); },
                [&desktop] { desktop.Connection().Bell(); }) {
    guiBoxes_.SetForeignFrames(ForeignFrames(desktop));
}

// The desktop was handed a bare pointer to ctrlC_, which is destroyed right after this body, so
// the pointer is withdrawn while both still exist.
X11Services::~X11Services() {
    desktop_.WatchBreakSignal(nullptr);
}

// Must succeed before Attach, since dialogs_, network_ and sound_ are null until it has run. The
// shares are read first, so a bad one returns before any service is made.
bool X11Services::Build(const Options& o) {
    std::vector<NetShare> shares;
    if (std::string error; !HostShares(o, shares, error)) {
        std::fprintf(stderr, "quorvale: %s\n", error.c_str());
        return false;
    }
    network_ = std::make_unique<HostNetwork>(files_.dos, shares);
    sound_ = HostSound::Open(files_.dos);
    desktop_.SetCurrentFolder([this] { return CurrentHostFolder(files_.dos); });
    // boxes_ starts out at the Qt boxes, so only the console face has to switch it, and does so
    // before its dialogs are built on *boxes_.
    if (o.dialogs == DialogsChoice::Console) {
        boxes_ = &consoleBoxes_;
        consoleDialogs_ = std::make_unique<ConsoleDialogs>(std::cin, std::cerr, files_.dos, *boxes_);
        dialogs_ = consoleDialogs_.get();
    } else {
        guiDialogs_ =
            std::make_unique<QtDialogs>(files_.dos, *boxes_, [this](Hwnd h) { return desktop_.WidgetOf(h); });
        guiDialogs_->SetForeignFrames(ForeignFrames(desktop_));
        dialogs_ = guiDialogs_.get();
    }
    ctrlC_ = std::make_unique<QtBreakSignal>([this] { desktop_.ToggleBreak(); });
    desktop_.WatchBreakSignal(ctrlC_.get());
    consoleBoxes_.SetBreak(ctrlC_.get());
    if (consoleDialogs_) consoleDialogs_->SetBreak(ctrlC_.get());
    // A key held elsewhere costs only a warning, as the terminal's signal is already wired up by
    // now.
    if (!desktop_.WatchBreakKey())
        std::fputs(
            "quorvale: Ctrl+Break on the X keyboard cannot be watched (another program holds it); "
            "Ctrl+C in the terminal still breaks the run\n",
            stderr);
    return true;
}

// The platform gets bare pointers and owns none of them, so ctx must not use them after these
// services are destroyed.
void X11Services::Attach(Context& ctx, const Options& o) {
    files_.Attach(ctx, o);
    Platform& p = ctx.platform;
    p.desktop = &desktop_;
    p.boxes = boxes_;
    p.dialogs = dialogs_;
    p.clipboard = &clipboard_;
    p.dde = &dde_;
    p.network = network_.get();
    p.sound = sound_.get();
    p.session = &session_;
}

}  // namespace qv
