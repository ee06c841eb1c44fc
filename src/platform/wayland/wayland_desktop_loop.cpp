// The queue, the timers and the message loop of the Wayland desktop, on Qt's event loop; the
// compositor's events on this program's own connection (and on the family's, where it has one)
// are read whenever its socket has some.
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>

#include <algorithm>

#include "platform/wayland/wayland_own_window.h"

namespace qv {

// Messages for the program's own windows wait in queue_, while those for other programs' windows
// become compositor requests at once through ActOnOther. RunMessageLoop takes one message at a
// time and passes it to DispatchMessage; when none is ready it blocks in WaitMessage, then shows
// started programs' windows and reaps children. Yield does the same chores without blocking, so a
// program that polls with PeekMessage keeps compositor events flowing too.
bool WaylandDesktop::PostMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    if (Own(hwnd)) {
        queue_.Post(Message{hwnd, msg, wParam, lParam, GetTickCount()});
        return true;
    }
    return ActOnOther(hwnd, msg, wParam);
}

std::uint32_t WaylandDesktop::SendMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                          std::uint32_t lParam) {
    if (Own(hwnd)) return CallProc(hwnd, msg, wParam, lParam);
    // A menu command: the id of an item of that window's menu bar, read from the accessibility bus.
    if (msg == WM_COMMAND && accessibility_.Choose(hwnd, wParam)) return 0;
    // The answer is dropped: the sender gets 0 whether or not the window could be asked.
    ActOnOther(hwnd, msg, wParam);
    return 0;
}

bool WaylandDesktop::TakeMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                                 bool remove) {
    return queue_.Take(out, hwnd, first, last, remove, GetTickCount());
}

void WaylandDesktop::TakeWaylandEvents() {
    // The notifiers are made on the first call and kept. They let a wait inside Qt wake for
    // compositor traffic, which Qt would not otherwise watch on these descriptors.
    if (!events_) {
        events_ = std::make_unique<QSocketNotifier>(client_->FileDescriptor(), QSocketNotifier::Read);
        QObject::connect(events_.get(), &QSocketNotifier::activated, [this] { client_->Dispatch(); });
        if (windows_->EventFd() >= 0) {
            familyEvents_ = std::make_unique<QSocketNotifier>(windows_->EventFd(), QSocketNotifier::Read);
            QObject::connect(familyEvents_.get(), &QSocketNotifier::activated,
                             [this] { windows_->DispatchEvents(); });
        }
    }
    client_->Dispatch();
    windows_->DispatchEvents();
}

void WaylandDesktop::Yield() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    TakeWaylandEvents();
    ShowStartedWindows();
    ReapChildren();
}

bool WaylandDesktop::PeekMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                                 std::uint16_t flags) {
    Yield();
    return TakeMessage(out, hwnd, first, last, (flags & PM_REMOVE) != 0);
}

void WaylandDesktop::WaitMessage() {
    // Runs before the wait so that the notifiers exist by the time Qt blocks.
    TakeWaylandEvents();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WaylandDesktop::DispatchMessage(const Message& msg) {
    // A timer message that its callback takes ends here; otherwise it goes to the window procedure
    // like the rest. A message with no window is then dropped.
    if (msg.message == WM_TIMER && timers_.CallBack(msg)) return;
    if (msg.hwnd != 0) CallProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void WaylandDesktop::PostQuitMessage(int exitCode) {
    queue_.PostQuit(exitCode);
    // The empty queued call gives Qt an event to deliver, so a WaitMessage that is blocking
    // returns and the loop can find the quit.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
}

void WaylandDesktop::SetTimeLimit(std::uint32_t ms, std::function<void()> onLimit) {
    // Assigning a new timer destroys the previous one, so a second call replaces the limit instead
    // of adding another.
    timeLimit_ = std::make_unique<QTimer>();
    timeLimit_->setSingleShot(true);
    QObject::connect(timeLimit_.get(), &QTimer::timeout, std::move(onLimit));
    timeLimit_->start(static_cast<int>(ms));
}

std::optional<int> WaylandDesktop::RunMessageLoop() {
    for (;;) {
        Message m;
        if (TakeMessage(m, 0, 0, 0, true)) {
            if (m.message == WM_QUIT) return static_cast<int>(m.wParam);
            DispatchMessage(m);
            continue;
        }
        WaitMessage();
        ShowStartedWindows();
        ReapChildren();
    }
}

std::uint16_t WaylandDesktop::SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs,
                                       TimerProc callback) {
    // Handle 0 is accepted, for a timer that belongs to no window.
    if (hwnd != 0 && !Own(hwnd)) return 0;
    return timers_.Set(hwnd, id, periodMs, std::move(callback));
}

bool WaylandDesktop::KillTimer(Hwnd hwnd, std::uint16_t id) {
    return timers_.Kill(hwnd, id);
}

}  // namespace qv
