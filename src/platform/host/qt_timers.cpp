// The real desktops' timers on Qt's event loop (see qt_timers.h).
#include "platform/host/qt_timers.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace qv {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

struct QtTimers::Timer {
    Hwnd hwnd;
    std::uint16_t id;
    std::shared_ptr<TimerProc> callback;
    std::unique_ptr<QTimer> qtimer;  // nullptr: kept on the clock until Qt starts
    std::chrono::milliseconds period{0};
    Clock::time_point next;  // on the clock: when it is due next
    bool due = false;        // fired since its last WM_TIMER was taken (ticks do not pile up)

    void StartQt() {
        qtimer = std::make_unique<QTimer>();
        QObject::connect(qtimer.get(), &QTimer::timeout, [this] { due = true; });
        qtimer->start(static_cast<int>(period.count()));
    }
};

QtTimers::QtTimers() = default;
QtTimers::~QtTimers() = default;

std::uint16_t QtTimers::Set(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs, TimerProc callback) {
    if (hwnd == 0) {
        id = 1;
        while (std::any_of(timers_.begin(), timers_.end(),
                           [&](const std::unique_ptr<Timer>& t) { return t->hwnd == 0 && t->id == id; }))
            ++id;
    }
    Kill(hwnd, id);
    auto t = std::make_unique<Timer>();
    t->hwnd = hwnd;
    t->id = id;
    if (callback) t->callback = std::make_shared<TimerProc>(std::move(callback));
    t->period = std::chrono::milliseconds(std::min<std::uint32_t>(periodMs, 0x7FFFFFFF));
    t->next = Clock::now() + t->period;
    if (QCoreApplication::instance() != nullptr) t->StartQt();
    timers_.push_back(std::move(t));
    return id;
}

bool QtTimers::Kill(Hwnd hwnd, std::uint16_t id) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const std::unique_ptr<Timer>& t) { return t->hwnd == hwnd && t->id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void QtTimers::KillAllOf(Hwnd hwnd) {
    std::erase_if(timers_, [hwnd](const std::unique_ptr<Timer>& t) { return t->hwnd == hwnd; });
}

void QtTimers::Clear() {
    timers_.clear();
}

void QtTimers::MarkElapsed() {
    const Clock::time_point now = Clock::now();
    for (const std::unique_ptr<Timer>& t : timers_) {
        if (t->qtimer || now < t->next) continue;
        t->due = true;
        // The next period's end after now: periods that went by unseen make one tick, not many.
        const auto behind = now - t->next;
        t->next += t->period.count() == 0 ? behind : (behind / t->period + 1) * t->period;
    }
}

int QtTimers::MsToNextDue() {
    MarkElapsed();
    int soonest = -1;
    const Clock::time_point now = Clock::now();
    for (const std::unique_ptr<Timer>& t : timers_) {
        if (t->qtimer) continue;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(t->next - now).count();
        const int ms = t->due ? 0 : static_cast<int>(std::max<long long>(0, left));
        if (soonest < 0 || ms < soonest) soonest = ms;
    }
    return soonest;
}

void QtTimers::StartQt() {
    for (const std::unique_ptr<Timer>& t : timers_)
        if (!t->qtimer) t->StartQt();
}

bool QtTimers::TakeDue(Hwnd hwnd, bool remove, std::uint32_t tick, Message& out) {
    MarkElapsed();
    for (const std::unique_ptr<Timer>& t : timers_) {
        if (!t->due || (hwnd != 0 && t->hwnd != hwnd)) continue;
        out = Message{t->hwnd, WM_TIMER, t->id, 0, tick};
        if (remove) t->due = false;
        return true;
    }
    return false;
}

bool QtTimers::CallBack(const Message& msg) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const std::unique_ptr<Timer>& t) {
        return t->hwnd == msg.hwnd && t->id == msg.wParam;
    });
    if (it == timers_.end() || !(*it)->callback) return false;
    // A copy keeps the callback alive when it kills its own timer.
    const std::shared_ptr<TimerProc> callback = (*it)->callback;
    (*callback)(msg.hwnd, msg.wParam);
    return true;
}

}  // namespace qv
