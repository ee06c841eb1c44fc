// SimMessageQueue: what is posted on the simulated desktop and its timers, in virtual time.
// This program's queue (with its quit message) and the simulated programs' queue are kept apart:
// the program takes from its own with PeekMessage, the others get theirs at each step.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop.h"
#include "platform/sim/virtual_clock.h"

namespace qv {

class SimMessageQueue {
  public:
    struct Timer {
        Hwnd hwnd;
        std::uint16_t id;
        std::uint32_t period;
        std::uint64_t due;
        std::uint64_t order;
        std::shared_ptr<TimerProc> callback;
    };

    explicit SimMessageQueue(const VirtualClock& clock) : clock_(clock) {}

    void PostToProgram(const Message& m) { own_.push_back(m); }
    void PostToOthers(const Message& m) { others_.push_back(m); }
    void PostQuit(int exitCode) {
        quitPosted_ = true;
        quitCode_ = exitCode;
    }
    int QuitCode() const { return quitCode_; }
    // The program's next message for hwnd (0: any) in [first, last] (both 0: any): posted
    // messages first, then the quit message, then a due timer, as Windows orders them. Taking a
    // timer's tick off starts its next period.
    bool Take(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove);
    bool ProgramHasPosted() const { return !own_.empty() || quitPosted_; }

    bool OthersHavePosted() const { return !others_.empty(); }
    // How many messages the others have now; each TakeForOthers takes the oldest.
    std::size_t OthersPosted() const { return others_.size(); }
    Message TakeForOthers() {
        const Message m = others_.front();
        others_.pop_front();
        return m;
    }

    // A timer of hwnd (0: a timer of its own, whose id is chosen here) replacing any with its id.
    std::uint16_t SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs, TimerProc callback);
    bool KillTimer(Hwnd hwnd, std::uint16_t id);
    // The timer's callback, or null when it has none (its tick goes to the window).
    std::shared_ptr<TimerProc> CallbackOf(Hwnd hwnd, std::uint16_t id);
    const std::vector<Timer>& Timers() const { return timers_; }
    std::optional<std::uint64_t> NextTimerDue() const;
    // The callback of the timer whose tick m is, or null (m is no tick, or its timer has none).
    const TimerProc* TickCallback(const Message& m);
    // Takes the tick of timer (hwnd, id) as Take would, when Take's next message is that tick
    // with that callback: nothing posted, no quit, and that timer the first one due.
    bool TakeTickIfNext(Hwnd hwnd, std::uint16_t id, const TimerProc* callback);
    // Drops the timers and the posted messages of a window that is gone.
    void DropWindow(Hwnd hwnd);

  private:
    Timer* FindTimer(Hwnd hwnd, std::uint16_t id);
    Timer* DueTimer(Hwnd hwnd);

    const VirtualClock& clock_;
    std::deque<Message> own_;     // this program's posted messages
    std::deque<Message> others_;  // messages posted to the simulated programs
    bool quitPosted_ = false;
    int quitCode_ = 0;
    std::vector<Timer> timers_;
    std::uint64_t timerOrder_ = 0;
};

}  // namespace qv
