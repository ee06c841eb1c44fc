// --record on the X11 desktop (see x11_recording.h). The recorder sleeps on the RECORD stream and
// on Ctrl+C's signal; each key is read as the keyboard means it, and before the first key that
// goes to a newly active window that window is named by a prefix of its title that no other
// window's title begins with at that moment.
#include "app/desktop/x11_recording.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "app/checked_output.h"
#include "app/script_recording.h"
#include "core/exit_status.h"
#include "dos/ansi_unicode.h"
#include "platform/host/x11_desktop.h"
#include "platform/host/x11_input_record.h"
#include "platform/window_listing.h"

namespace qv {

namespace {

// How long the stream is read on after Ctrl+C's signal: the key that sent it comes by the server
// too, and is dropped with it.
constexpr int kAfterSignalMs = 150;

int signalPipe[2] = {-1, -1};

void NoteSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool CatchInterrupt() {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGINT, &action, nullptr) == 0;
}

struct Recorder {
    X11Desktop& desktop;
    X11InputRecord& record;
    ScriptRecording script;
    Hwnd lastActive = 0;
    bool breakPressed = false;

    // Names the active window when the keys now go to another one.
    void NoteActiveWindow(std::uint32_t timeMs) {
        // A round trip first, so the window manager's news of the activation is in.
        XSync(desktop.Connection().Display(), False);
        const Hwnd active = desktop.GetActiveWindow();
        if (active == lastActive) return;
        lastActive = active;
        const std::vector<ListedWindow> windows = ListTopLevelWindows(desktop);
        for (const ListedWindow& w : windows)
            if (w.handle == active) {
                script.Activate(UniqueTitlePrefix(windows, w, ScriptRecording::kMaxTitlePrefix), timeMs);
                return;
            }
        script.Activate({}, timeMs);
    }

    void Key(const XRecordedInput& in) {
        const XTypedKey typed = record.Read(in);
        RecordedKey key;
        key.ctrl = typed.ctrl;
        key.alt = typed.alt;
        switch (typed.kind) {
            case XTypedKey::Modifier:
                return;
            case XTypedKey::Break:
                breakPressed = true;
                return;
            case XTypedKey::Character:
                if (!UnicodeToAnsi(typed.character, key.ch)) {
                    NoteActiveWindow(in.timeMs);
                    script.Untypable("a character outside the script's code page", in.timeMs);
                    return;
                }
                break;
            case XTypedKey::Named:
                key.vk = typed.vk;
                key.shift = typed.shift;
                break;
            case XTypedKey::Unknown:
                NoteActiveWindow(in.timeMs);
                script.Untypable("a key that no key string names", in.timeMs);
                return;
        }
        NoteActiveWindow(in.timeMs);
        script.Key(key, in.timeMs);
    }

    void Take(const std::vector<XRecordedInput>& inputs) {
        for (const XRecordedInput& in : inputs) {
            if (breakPressed) return;  // nothing after Ctrl+Break belongs to the recording
            if (in.kind == XRecordedInput::KeyDown || in.kind == XRecordedInput::KeyUp) {
                Key(in);
            } else if (in.code >= 1 && in.code <= 3) {
                const RecordedButton b = in.code == 1   ? RecordedButton::Left
                                         : in.code == 2 ? RecordedButton::Middle
                                                        : RecordedButton::Right;
                script.Button(b, in.kind == XRecordedInput::ButtonDown, in.x, in.y, in.timeMs);
                lastActive = 0;  // a click may activate a window: the next keys name theirs
            } else if (in.kind == XRecordedInput::ButtonDown) {
                script.Untypable("the mouse wheel", in.timeMs);
            }
        }
    }
};

// Sleeps until the stream or the signal pipe can be read, at most ms (-1: no bound); whether the
// signal came.
bool Await(int recordFd, int ms) {
    pollfd fds[2] = {{recordFd, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
    if (poll(fds, 2, ms) < 0) return false;
    if (!(fds[1].revents & POLLIN)) return false;
    char drained[16];
    while (read(signalPipe[0], drained, sizeof drained) > 0) {
    }
    return true;
}

}  // namespace

int RecordOnX11(X11Desktop& desktop, const Options& o) {
    std::string error;
    std::unique_ptr<X11InputRecord> record =
        X11InputRecord::Start(desktop.Connection().Name().c_str(), error);
    if (!record) {
        std::fprintf(stderr, "quorvale: --record: %s\n", error.c_str());
        return kExitUsage;
    }
    if (!CatchInterrupt()) {
        std::fputs("quorvale: --record: cannot catch Ctrl+C\n", stderr);
        return kExitFailed;
    }
    if (!o.quiet)
        std::fprintf(stderr, "quorvale: recording into %s; Ctrl+C or Ctrl+Break ends the recording\n",
                     OutputName(o.recordPath).c_str());
    Recorder recorder{desktop, *record, {}, 0, false};
    std::vector<XRecordedInput> inputs;
    bool interrupted = false;
    while (!interrupted && !recorder.breakPressed) {
        interrupted = Await(record->FileDescriptor(), -1);
        if (interrupted) {
            // Ctrl+C typed on this display comes by the stream as well: it is read, then dropped.
            Await(record->FileDescriptor(), kAfterSignalMs);
        }
        inputs.clear();
        record->Take(inputs);
        recorder.Take(inputs);
    }
    if (interrupted) recorder.script.DropStopKeys();
    if (!WriteNamedOutput(o.recordPath, recorder.script.Script(), error)) {
        std::fprintf(stderr, "quorvale: --record: cannot write %s: %s\n", OutputName(o.recordPath).c_str(),
                     error.c_str());
        return kExitOutput;
    }
    if (!o.quiet)
        std::fprintf(stderr, "quorvale: the recording is in %s\n", OutputName(o.recordPath).c_str());
    return kExitCompleted;
}

}  // namespace qv
