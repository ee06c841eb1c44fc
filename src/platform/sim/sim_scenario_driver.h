// SimScenarioDriver: the scenario's timed events and the bounds of a run on the simulated
// desktop: which event comes next, whether anyone acted since the program's look began (so a
// wait that nothing can end is seen), the time limit, and the halt that ended the run.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sim/scenario.h"
#include "platform/sim/sim_halt.h"

namespace qv {

class SimScenarioDriver {
  public:
    void SetEvents(std::vector<ScenarioEvent> events) {
        events_ = std::move(events);
        next_ = 0;
    }
    bool EventDue(std::uint64_t now) const { return next_ < events_.size() && events_[next_].at <= now; }
    // The next event that is due by now, taken (a copy: applying it may lead back here).
    std::optional<ScenarioEvent> TakeDueEvent(std::uint64_t now) {
        if (!EventDue(now)) return std::nullopt;
        return events_[next_++];
    }
    bool EventsLeft() const { return next_ < events_.size(); }
    std::optional<std::uint64_t> NextEventAt() const {
        if (!EventsLeft()) return std::nullopt;
        return events_[next_].at;
    }
    // Whether a Ctrl+Break is still to come.
    bool BreakAhead() const;

    // The program declared it only looks (AwaitOthers); the desktop checks at its next chance.
    void Await() { awaiting_ = true; }
    bool Awaiting() const { return awaiting_; }
    void ClearAwait() { awaiting_ = false; }
    // Other programs, events or keys acted once more.
    void CountAction() { ++othersActed_; }
    // The program's look begins now (its turn in the loop, or an awaited PeekMessage).
    void BeginLook() { lookStart_ = othersActed_; }
    bool NobodyActedSinceLook() const { return othersActed_ == lookStart_; }

    void SetTimeLimit(std::uint64_t ms) { timeLimitMs_ = ms; }
    const std::optional<std::uint64_t>& TimeLimit() const { return timeLimitMs_; }
    bool PastTimeLimit(std::uint64_t now) const { return timeLimitMs_ && now >= *timeLimitMs_; }

    void SetHalt(SimHalt halt) { halt_ = std::move(halt); }
    const std::optional<SimHalt>& Halted() const { return halt_; }

  private:
    std::vector<ScenarioEvent> events_;
    std::size_t next_ = 0;
    bool awaiting_ = false;          // AwaitOthers was called since the desktop's last check
    std::uint64_t othersActed_ = 0;  // how often other programs, events or keys have acted
    std::uint64_t lookStart_ = 0;    // othersActed_ when the program's current look began
    std::optional<std::uint64_t> timeLimitMs_;
    std::optional<SimHalt> halt_;
};

}  // namespace qv
