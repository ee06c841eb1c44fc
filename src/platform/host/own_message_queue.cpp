// The queue of the program's own windows (see own_message_queue.h).
#include "platform/host/own_message_queue.h"

#include <algorithm>

#include "platform/host/qt_timers.h"

namespace qv {

namespace {

// Picks the next message from three sources in fixed order: posted messages, the quit request,
// then due timers. A call with remove unset leaves the message found in place, so a later call can
// take it.
bool InRange(std::uint16_t msg, std::uint16_t first, std::uint16_t last) {
    return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

}  // namespace

bool OwnMessageQueue::Take(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove,
                           std::uint32_t now) {
    for (auto it = posted_.begin(); it != posted_.end(); ++it) {
        // Messages that do not match are passed over and keep their order.
        if ((hwnd != 0 && it->hwnd != hwnd) || !InRange(it->message, first, last)) continue;
        out = *it;
        if (remove) posted_.erase(it);
        return true;
    }
    // The quit request belongs to no window, so hwnd does not filter it.
    if (quit_ && InRange(WM_QUIT, first, last)) {
        out = Message{0, WM_QUIT, static_cast<std::uint16_t>(*quit_), 0, now};
        if (remove) quit_.reset();
        return true;
    }
    return InRange(WM_TIMER, first, last) && timers_.TakeDue(hwnd, remove, now, out);
}

void OwnMessageQueue::Drop(Hwnd hwnd) {
    std::erase_if(posted_, [hwnd](const Message& m) { return m.hwnd == hwnd; });
}

}  // namespace qv
