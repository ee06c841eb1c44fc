// The real desktops' timers on Qt's event loop (see qt_timers.h).
#include "platform/host/qt_timers.h"

#include <QObject>
#include <QTimer>

#include <algorithm>

namespace qv {

struct QtTimers::Timer {
    Hwnd hwnd;
    std::uint16_t id;
    std::shared_ptr<TimerProc> callback;
    std::unique_ptr<QTimer> qtimer;
    bool due = false;  // fired since its last WM_TIMER was taken (ticks do not pile up)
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
    t->qtimer = std::make_unique<QTimer>();
    Timer* raw = t.get();
    QObject::connect(t->qtimer.get(), &QTimer::timeout, [raw] { raw->due = true; });
    t->qtimer->start(static_cast<int>(std::min<std::uint32_t>(periodMs, 0x7FFFFFFF)));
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

void QtTimers::Clear() { timers_.clear(); }

bool QtTimers::TakeDue(Hwnd hwnd, bool remove, std::uint32_t tick, Message& out) {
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
