// The queue, the timers and the message loop of the X11 desktop, on Qt's event loop. Messages
// posted to own windows wait in the queue (own_message_queue.h); a Qt timer's tick marks its timer due, and
// the queue hands it out as WM_TIMER after every posted message, one tick at a time, as Windows does. Until
// Qt starts, the loop sleeps on the X connection and the Ctrl+C pipe itself, as long as the next timer lets
// it, and looks at the time limit on each turn.
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

#include "platform/host/x11_desktop.h"
#include "platform/qt/qt_break_signal.h"
#include "platform/qt/qt_on_demand.h"

namespace qv {

bool X11Desktop::TakeMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove) {
    return queue_.Take(out, hwnd, first, last, remove, GetTickCount());
}

void X11Desktop::TakeXEvents() {
    // Xlib may read events into its queue during any request, where the notifier cannot see
    // them: they are taken at every turn as well.
    std::vector<XKeyTaken> keys;
    for (int n = x_->TakeEvents(keys); n > 0; --n) ToggleBreak();
    for (const XKeyTaken& key : keys) FeedHook(key);
}

void X11Desktop::WatchXEvents() {
    watchX_ = true;
    if (xEvents_ || !QtOnDemand::Started()) return;
    xEvents_ = std::make_unique<QSocketNotifier>(x_->FileDescriptor(), QSocketNotifier::Read);
    QObject::connect(xEvents_.get(), &QSocketNotifier::activated, [this] { TakeXEvents(); });
}

bool X11Desktop::WatchBreakKey() {
    if (!x_->GrabBreakKey()) return false;
    WatchXEvents();
    return true;
}

void X11Desktop::SleepForEvents(int ms) {
    // A due timer does not cut the sleep short: with a period of 0 the run's own timer always
    // is, and the wait is what it would run.
    if (ms <= 0 || queue_.Pending() || x_->HasQueuedEvents()) return;
    const bool withoutQt = !QtOnDemand::Started();
    x_->AwaitEvent(ms, withoutQt && breakSignal_ ? breakSignal_->Fd() : -1);
    if (withoutQt) TakeWithoutQt();
    TakeXEvents();
}

void X11Desktop::TakeWithoutQt() {
    if (breakSignal_) breakSignal_->TakePending();
    if (limitAt_ && std::chrono::steady_clock::now() >= *limitAt_) {
        limitAt_.reset();
        onLimit_();
    }
}

void X11Desktop::IdleWithoutQt() {
    // As long as the next timer or the time limit lets it, and never longer than a wait sleeps.
    int ms = timers_.MsToNextDue();
    if (ms < 0 || ms > kIdleSleepMs) ms = kIdleSleepMs;
    if (limitAt_) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(*limitAt_ - std::chrono::steady_clock::now());
        ms = static_cast<int>(std::clamp<long long>(left.count(), 0, ms));
    }
    SleepForEvents(ms);
    TakeWithoutQt();
}

void X11Desktop::QtStarted() {
    timers_.StartQt();
    if (watchX_) WatchXEvents();
    if (breakSignal_) breakSignal_->StartQt();
    if (limitAt_) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(*limitAt_ - std::chrono::steady_clock::now());
        limitAt_.reset();
        SetTimeLimit(static_cast<std::uint32_t>(std::max<long long>(0, left.count())), std::move(onLimit_));
    }
}

void X11Desktop::AwaitOthers() {
    SleepForEvents(kIdleSleepMs);
}

void X11Desktop::AwaitTime(std::uint32_t deadline) {
    const auto left = static_cast<std::int32_t>(deadline - GetTickCount());
    SleepForEvents(std::min<std::int32_t>(left, kIdleSleepMs));
}

void X11Desktop::Yield() {
    own_.MakePendingWidgets();
    if (QtOnDemand::Started())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    else
        TakeWithoutQt();
    TakeXEvents();
    ShowStartedWindows();
    ReapChildren();
}

bool X11Desktop::PeekMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                             std::uint16_t flags) {
    Yield();
    return TakeMessage(out, hwnd, first, last, (flags & PM_REMOVE) != 0);
}

void X11Desktop::DispatchMessage(const Message& msg) {
    if (msg.message == WM_TIMER && timers_.CallBack(msg)) return;
    if (msg.hwnd != 0) own_.CallProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void X11Desktop::PostQuitMessage(int exitCode) {
    queue_.PostQuit(exitCode);
    // Wakes the loop if it is waiting for Qt's next event (without Qt it looks at each turn).
    if (QtOnDemand::Started())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
}

void X11Desktop::SetTimeLimit(std::uint32_t ms, std::function<void()> onLimit) {
    if (!QtOnDemand::Started()) {
        limitAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        onLimit_ = std::move(onLimit);
        return;
    }
    timeLimit_ = std::make_unique<QTimer>();
    timeLimit_->setSingleShot(true);
    QObject::connect(timeLimit_.get(), &QTimer::timeout, std::move(onLimit));
    timeLimit_->start(static_cast<int>(ms));
}

std::optional<int> X11Desktop::RunMessageLoop() {
    for (;;) {
        Message m;
        if (TakeMessage(m, 0, 0, 0, true)) {
            if (m.message == WM_QUIT) return static_cast<int>(m.wParam);
            DispatchMessage(m);
            continue;
        }
        // Idle until Qt has something: a timer, an X event, the terminal's Ctrl+C.
        own_.MakePendingWidgets();
        TakeXEvents();
        if (QtOnDemand::Started())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        else
            IdleWithoutQt();
        TakeXEvents();
        ShowStartedWindows();
        ReapChildren();
    }
}

std::uint16_t X11Desktop::SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs, TimerProc callback) {
    if (hwnd != 0 && !own_.Exists(hwnd)) return 0;
    return timers_.Set(hwnd, id, periodMs, std::move(callback));
}

bool X11Desktop::KillTimer(Hwnd hwnd, std::uint16_t id) {
    return timers_.Kill(hwnd, id);
}

}  // namespace qv
