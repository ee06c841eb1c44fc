// KWin's windows (see kwin_windows.h), and the probe for KDE Plasma.
#include "platform/wayland/kwin_windows.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <climits>
#include <cstdio>

#include "platform/wayland/wayland_client.h"

namespace qv {

namespace {

using P = PlasmaWindows;
// How often a frame is taken away, and how long it must stay away.
constexpr int kUndecorateAttempts = 5, kUndecorateSettleMs = 100;
// How long a window KWin lists may stay unseen by its scripts.
constexpr int kUnseenMs = 1000, kUnseenRetryMs = 50;

// This program's executable, as KWin matches it against the .desktop files' Exec=.
std::string OwnExecutable() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string("this program");
}

// Qt's events (this program's own windows answer KWin meanwhile) for ms.
void Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

FamilyProbe ProbeKwin(WaylandClient& client) {
    FamilyProbe probe;
    std::string scriptingProblem;
    std::unique_ptr<KwinScripting> scripting = KwinScripting::Connect(scriptingProblem);
    probe.found = client.HasGlobal("org_kde_plasma_window_management") || scripting != nullptr;
    if (!probe.found) return probe;
    if (!client.HasGlobal("org_kde_plasma_window_management") ||
        !client.HasGlobal("org_kde_kwin_fake_input")) {
        probe.problem =
            "KWin does not let this program list windows or make input (org_kde_plasma_window_management, "
            "org_kde_kwin_fake_input): install Quorvale with `cmake --install`, whose "
            "quorvale-wayland.desktop in "
            "share/applications (where KWin looks: XDG_DATA_DIRS) names these interfaces in "
            "X-KDE-Wayland-Interfaces with Exec=" +
            OwnExecutable() + "; KWin reads it without a restart";
        return probe;
    }
    std::unique_ptr<PlasmaWindows> windows = PlasmaWindows::Create(client, probe.problem);
    if (!windows) return probe;
    probe.windows = std::make_unique<KwinWindows>(std::move(windows), std::move(scripting), scriptingProblem);
    return probe;
}

void KwinWindows::Activate(const Toplevel& t) {
    // Activating a minimized window shows it again, as a task bar does.
    windows_->SetState(t, P::kActive | P::kMinimized, P::kActive);
}

std::optional<Rect> KwinWindows::OuterRect(const Toplevel& t) {
    const P::Window& w = P::Of(t);
    if (!w.geometryKnown) return std::nullopt;
    auto at = [](int v) { return static_cast<std::int16_t>(v); };
    return Rect{at(w.x), at(w.y), at(w.x + w.width), at(w.y + w.height)};
}

bool KwinWindows::Script(const Toplevel& t, const std::string& body, std::string& error) {
    if (!scripting_) {
        error = scriptingProblem_;
        return false;
    }
    // KWin lists a window a moment before its scripts see it: a window just shown is looked for
    // again for a while.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        bool unseen = false;
        if (scripting_->RunOnWindow(P::Of(t).uuid, body, error, unseen)) return true;
        if (!unseen || clock.elapsed() > kUnseenMs) return false;
        Settle(kUnseenRetryMs);
    }
}

bool KwinWindows::Place(const Toplevel& t, const Rect& outer, std::string& error) {
    // The frame's rectangle, as the window list gives it back; a maximized window is one no more.
    const std::string body = "w.setMaximize(false, false); w.fullScreen = false; w.frameGeometry = {x: " +
                             std::to_string(outer.left) + ", y: " + std::to_string(outer.top) +
                             ", width: " + std::to_string(outer.Width()) +
                             ", height: " + std::to_string(outer.Height()) + "};";
    return Script(t, body, error);
}

bool KwinWindows::Undecorate(const Toplevel& t) {
    // A window just shown settles its decoration with KWin for a moment, which may put the frame
    // back: it is taken away again until it stays away.
    // Once it has, KWin keeps it away: a window is undecorated once.
    if (undecorated_.count(t.id)) return true;
    std::string error;
    for (int attempt = 0; attempt < kUndecorateAttempts; ++attempt) {
        if (!Script(t, "w.noBorder = true;", error)) break;
        Settle(kUndecorateSettleMs);
        if (Script(t, "if (!w.noBorder) throw \"KWin put its frame back\";", error)) {
            undecorated_.insert(t.id);
            return true;
        }
    }
    std::fprintf(stderr, "quorvale: KWin keeps its frame on the window \"%s\": %s\n", t.title.c_str(),
                 error.c_str());
    return false;
}

bool KwinWindows::PutAway(const Toplevel& t) {
    windows_->SetState(t, P::kMinimized, P::kMinimized);
    return true;
}

bool KwinWindows::IsPutAway(const Toplevel& t) {
    return t.minimized;
}

bool KwinWindows::BringBack(const Toplevel& t) {
    windows_->SetState(t, P::kMinimized | P::kMaximized | P::kFullscreen, 0);
    return true;
}

bool KwinWindows::Maximize(const Toplevel& t) {
    windows_->SetState(t, P::kMinimized | P::kMaximized, P::kMaximized);
    return true;
}

bool KwinWindows::MarkUrgent(const Toplevel& t, bool urgent) {
    windows_->SetState(t, P::kDemandsAttention, urgent ? std::uint32_t{P::kDemandsAttention} : 0u);
    return true;
}

}  // namespace qv
