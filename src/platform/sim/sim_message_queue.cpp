// SimMessageQueue: taking messages in Windows' order, and timers in virtual time.
#include "platform/sim/sim_message_queue.h"

#include <algorithm>

namespace qv {
namespace {

// Hands out the program's messages in a fixed priority, filtered by window and message range, and
// keeps the timers that produce ticks. A tick is not stored anywhere: a timer is due once the
// clock reaches its time, and taking the tick moves that time on. Take and TakeTickIfNext both
// choose through DueTimer and restart the timer with the same formula, so a change to one must be
// made in the other.
bool InRange(std::uint16_t msg, std::uint16_t first, std::uint16_t last) {
    return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

}  // namespace

bool SimMessageQueue::Take(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove) {
    // At most steps nothing is posted and no quit is pending, and only the timers are looked at.
    if (!own_.empty() || quitPosted_) {
        for (auto it = own_.begin(); it != own_.end(); ++it) {
            // A message that does not match is stepped over and keeps its place, so a filtered
            // call can take a later one first.
            if ((hwnd != 0 && it->hwnd != hwnd) || !InRange(it->message, first, last)) continue;
            out = *it;
            if (remove) own_.erase(it);
            return true;
        }
        // The quit message belongs to no window, so the hwnd filter does not hold it back; only
        // the range does.
        if (quitPosted_ && InRange(WM_QUIT, first, last)) {
            // The message carries just the low 16 bits of the exit code, so 0x10001 arrives as 1,
            // while QuitCode returns it whole.
            out = Message{0, WM_QUIT, static_cast<std::uint16_t>(quitCode_), 0, clock_.TickCount()};
            if (remove) quitPosted_ = false;
            return true;
        }
    }
    if (!InRange(WM_TIMER, first, last)) return false;
    Timer* t = DueTimer(hwnd);
    if (t == nullptr) return false;
    out = Message{t->hwnd, WM_TIMER, t->id, 0, clock_.TickCount()};
    // A timer never holds more than one tick.
    if (remove) t->due = clock_.Elapsed() + std::max<std::uint32_t>(t->period, 1);
    return true;
}

SimMessageQueue::Timer* SimMessageQueue::FindTimer(Hwnd hwnd, std::uint16_t id) {
    // A plain walk: there are a timer or two, and a tick is dispatched for every line.
    for (Timer& t : timers_)
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

SimMessageQueue::Timer* SimMessageQueue::DueTimer(Hwnd hwnd) {
    const std::uint64_t now = clock_.Elapsed();
    // Gives the same result as the walk below, without the comparisons.
    if (timers_.size() == 1) {  // a run's own timer alone, at every line
        Timer& t = timers_.front();
        return t.due <= now && (hwnd == 0 || t.hwnd == hwnd) ? &t : nullptr;
    }
    Timer* best = nullptr;
    for (Timer& t : timers_) {
        if (t.due > now || (hwnd != 0 && t.hwnd != hwnd)) continue;
        // Timers due at the same time go in the order they were set; setting one again gives it a
        // new order and puts it behind the others.
        if (best == nullptr || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
    }
    return best;
}

// The pointer is good only while the timer exists. A caller that may kill or replace the timer
// during the callback needs the shared copy from CallbackOf.
const TimerProc* SimMessageQueue::TickCallback(const Message& m) {
    const Timer* timer = m.message == WM_TIMER ? FindTimer(m.hwnd, m.wParam) : nullptr;
    return timer != nullptr ? timer->callback.get() : nullptr;
}

bool SimMessageQueue::TakeTickIfNext(Hwnd hwnd, std::uint16_t id, const TimerProc* callback) {
    if (!own_.empty() || quitPosted_) return false;
    Timer* t = DueTimer(0);
    // Callbacks are compared by address, and null matches a timer without one. On a mismatch
    // nothing has changed, and the tick is still there for Take.
    if (t == nullptr || t->hwnd != hwnd || t->id != id || t->callback.get() != callback) return false;
    t->due = clock_.Elapsed() + std::max<std::uint32_t>(t->period, 1);
    return true;
}

std::shared_ptr<TimerProc> SimMessageQueue::CallbackOf(Hwnd hwnd, std::uint16_t id) {
    Timer* timer = FindTimer(hwnd, id);
    return timer != nullptr ? timer->callback : nullptr;
}

// Empty without timers; the time may already have passed when a tick is waiting.
std::optional<std::uint64_t> SimMessageQueue::NextTimerDue() const {
    std::optional<std::uint64_t> next;
    for (const Timer& t : timers_)
        if (!next || t.due < *next) next = t.due;
    return next;
}

std::uint16_t SimMessageQueue::SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs,
                                        TimerProc callback) {
    if (hwnd == 0) {
        // The id passed in is ignored for a timer without a window: the lowest free one is used,
        // so with 1 and 3 taken it becomes 2.
        id = 1;
        while (std::any_of(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.hwnd == 0 && t.id == id; }))
            ++id;
    }
    KillTimer(hwnd, id);
    timers_.push_back(Timer{hwnd, id, periodMs, clock_.Elapsed() + std::max<std::uint32_t>(periodMs, 1),
                            timerOrder_++,
                            callback ? std::make_shared<TimerProc>(std::move(callback)) : nullptr});
    return id;
}

bool SimMessageQueue::KillTimer(Hwnd hwnd, std::uint16_t id) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void SimMessageQueue::DropWindow(Hwnd hwnd) {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
        timers_.end());
    // Both queues are swept, and the messages that stay keep their order. A pending quit is a
    // flag, not a queued message, so it survives.
    auto drop = [&](std::deque<Message>& q) {
        q.erase(std::remove_if(q.begin(), q.end(), [&](const Message& m) { return m.hwnd == hwnd; }),
                q.end());
    };
    drop(own_);
    drop(others_);
}

}  // namespace qv
