// The editor session: the display check, the per-display lock, then the Qt window over the DOS
// layer. The editor's window is the run's main window on the X11 desktop, so a run from it (File,
// Run) hides it, shows it again at the end and gives it the title CALL sets; the run's boxes and
// dialogs are those of a batch run on X11, in the face --dialogs chose.
#include "app/desktop/editor_session.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/batch_load.h"
#include "app/check_files.h"
#include "app/desktop/x11_services.h"
#include "app/run_files.h"
#include "core/exit_status.h"
#include "core/startup.h"
#include "dos/dos_path.h"
#include "platform/host/bus_autolaunch.h"
#include "platform/host/x11_desktop.h"
#include "platform/host/x11_display_loss.h"
#include "platform/host/x11_window_picker.h"
#include "platform/host/x_instance_lock.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/sim/sim_desktop.h"
#include "shell/check_findings.h"
#include "shell/controller_runner.h"
#include "shell/qt/main_window.h"
#include "shell/recent_files.h"
#include "shell/script_store.h"
#include "state/context.h"

namespace qv {

namespace {

// The longest the editor takes to notice that its run has ended (with a slower run timer).
constexpr std::uint32_t kRunPollMaxMs = 100;

// What the editor cannot honour; false after the reason on standard error.
bool CheckEditorOptions(const Options& o) {
    const char* refused = nullptr;
    if (o.desktop == DesktopChoice::Sim)
        refused = "--desktop=sim";
    else if (!o.scenarioPath.empty())
        refused = "--scenario";
    else if (!o.transcriptPath.empty())
        refused = "--transcript";
    else if (o.dialogs == DialogsChoice::Scenario)
        refused = "--dialogs=scenario";
    else if (o.timeLimitSeconds)
        refused = "--time-limit";
    else if (!o.screenshotPath.empty())
        refused = "--screenshot";
    if (!refused) return true;
    std::fprintf(stderr, "quorvale: the editor runs its scripts on the X11 desktop; %s needs a script\n",
                 refused);
    return false;
}

// The run begins where the user left off: the editor has hidden itself, and the topmost window
// left is made active (with none, the window manager leaves the focus on the desktop), so the
// script's keystrokes and ACTIVEWINDOW never meet the editor.
// A run ends inside one of its ticks, so while one is in progress the editor looks once a tick
// (its timer beats with the run timer's), and not at all while none is.
class EditorRunner final : public ScriptRunner {
  public:
    EditorRunner(Context& ctx, X11Desktop& desktop, std::function<void()> started)
        : ctx_(ctx), desktop_(desktop), runner_(ctx), started_(std::move(started)) {}
    bool Start(std::string_view text, Ended ended) override {
        if (Hwnd below = TopmostOther()) desktop_.SetActiveWindow(below);
        if (!runner_.Start(text, std::move(ended))) return false;
        started_();
        return true;
    }
    // True while a run is in progress (see ControllerRunner::Poll).
    bool Poll() { return runner_.Poll(); }
    // How often to look whether the run has ended.
    int PollMs() const { return static_cast<int>(std::min(ctx_.run.tickMs, kRunPollMaxMs)); }

  private:
    Hwnd TopmostOther() const {
        const Hwnd editor = ctx_.run.mainWindow;
        Hwnd w = desktop_.GetWindow(editor, GW_HWNDFIRST);
        // Bounded by the handle space, so a list that changes under the walk cannot loop it.
        for (std::uint32_t steps = 0; w && steps <= 0xFFFF; ++steps, w = desktop_.GetWindow(w, GW_HWNDNEXT))
            if (w != editor && desktop_.IsWindowVisible(w)) return w;
        return 0;
    }

    Context& ctx_;
    X11Desktop& desktop_;
    ControllerRunner runner_;
    std::function<void()> started_;
};

// Calls hidden, from the event loop, each time the watched widget is hidden: closed, or
// minimised (then it is still visible).
class HideWatch final : public QObject {
  public:
    explicit HideWatch(std::function<void()> hidden) : hidden_(std::move(hidden)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) QMetaObject::invokeMethod(this, hidden_, Qt::QueuedConnection);
        return false;
    }

  private:
    std::function<void()> hidden_;
};

// 0 once this process holds the display's editor lock; else the exit status, after the reason.
int AcquireDisplay(XInstanceLock& lock) {
    switch (lock.Acquire()) {
        case InstanceLock::NoDisplay:
            std::fprintf(stderr, "quorvale: the editor needs a display (cannot open display %s)\n",
                         lock.DisplayName().c_str());
            return kExitUsage;
        case InstanceLock::Taken:
            std::fprintf(stderr, "quorvale: an editor is already open on display %s\n",
                         lock.DisplayName().c_str());
            return kExitFailed;
        case InstanceLock::Acquired:
            break;
    }
    return 0;
}

// --edit FILE: the script opened at start, named as a run names its script.
void OpenGivenScript(MainWindow& window, DosFiles& dos, const std::string& given) {
    bool unnamable = false;
    const std::string dosPath = DosPathOfGivenScript(dos, ScriptFileName(given), unnamable);
    if (dosPath.empty()) {
        std::fprintf(stderr, "quorvale: --edit: %s cannot be reached through a drive\n", given.c_str());
        return;
    }
    // A file not there yet is a new script under that name, as editors take one.
    std::error_code ec;
    if (ParseDosName(given).drive == 0 && !std::filesystem::exists(ScriptFileName(given), ec) && !ec)
        window.Commands().NewNamed(dosPath);
    else
        window.Commands().OpenPath(dosPath);
}

int RunEditorOn(X11Desktop& desktop, const Options& options) {
    RunFiles files;
    if (!files.Prepare(options)) return kExitUsage;
    X11Services services(desktop, files);
    if (!services.Build(options)) return kExitUsage;
    Context ctx;
    services.Attach(ctx, options);
    DosScriptStore store(files.dos);
    QTimer poll;
    EditorRunner runner(ctx, desktop, [&poll, &runner] { poll.start(runner.PollMs()); });
    // The checker underlines as the user types, as --check would report: its desktop keywords read
    // a simulated desktop with no windows, and CALL's targets are looked for on the editor's
    // drives. What the window uses is made before it, so it outlives the window.
    SimDesktop checkDesktop;
    const CheckSettings checks = ScriptCheckSettings(files.dos, checkDesktop);
    RecentFiles recent(files.profiles);
    std::unique_ptr<MainWindow> window;
    // The editor's own questions and refusals: Qt boxes over its window, whatever the run's face.
    QtMessageBoxes boxes([&window](Hwnd) { return window.get(); },
                         [&desktop] { desktop.Connection().Bell(); });
    QtDialogs dialogs(files.dos, boxes);
    const char* display = std::getenv("DISPLAY");
    window = std::make_unique<MainWindow>(MainWindowServices{boxes, &dialogs, store, &runner, ctx, &recent,
                                                             std::string("x11 ") + (display ? display : ""),
                                                             CheckerFindings(checks), PickWindowTitle});
    dialogs.SetParent(window.get());
    ctx.run.mainWindow = desktop.AdoptWindow(*window, kMainWindowClass);
    if (!ctx.run.mainWindow || !CreateEditControl(ctx)) {
        if (ctx.run.mainWindow) desktop.DestroyWindow(ctx.run.mainWindow);
        std::fputs("quorvale: cannot create the main window\n", stderr);
        return kExitFailed;
    }
    // The desktop's loop carries the run's ticks; the editor ends once its window is closed
    // (it is hidden, too, while a run is in progress, which Poll reports).
    QApplication::setQuitOnLastWindowClosed(false);
    const auto look = [&runner, &window, &desktop, &poll] {
        if (runner.Poll()) return;
        poll.stop();
        if (!window->isVisible()) desktop.PostQuitMessage(kExitCompleted);
    };
    QObject::connect(&poll, &QTimer::timeout, look);
    HideWatch closing(look);
    window->installEventFilter(&closing);
    window->show();
    if (!options.editPath.empty()) OpenGivenScript(*window, files.dos, options.editPath);
    const std::optional<int> status = desktop.RunMessageLoop();
    window->removeEventFilter(&closing);
    poll.stop();
    desktop.DestroyWindow(ctx.run.mainWindow);  // before the window it names goes
    return CheckTraceOutput(options, status.value_or(kExitCompleted));
}

}  // namespace

int RunEditor(const Options& options, int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fputs("quorvale: the editor needs a display (DISPLAY is not set); give a script to run it\n",
                   stderr);
        return kExitUsage;
    }
    if (!CheckEditorOptions(options)) return kExitUsage;
    XInstanceLock lock;
    if (int refused = AcquireDisplay(lock); refused != 0) return refused;
    std::string error;
    std::unique_ptr<X11Connection> x = X11Connection::Open(nullptr, error);
    if (!x) {
        std::fprintf(stderr, "quorvale: the editor needs a display (%s)\n", error.c_str());
        return kExitUsage;
    }
    // The editor's window is one of the X11 desktop's, on the same X server.
    qputenv("QT_QPA_PLATFORM", "xcb");
    RefuseBusAutolaunch(x->Display());
    QApplication app(argc, argv);
    X11Desktop desktop(std::move(x));
    EndProcessWhenDisplayLost(desktop.Connection(), kExitFailed);
    return RunEditorOn(desktop, options);
}

}  // namespace qv
