// SimDesktop: ending a run that cannot go on. A wait that nothing can end any more (the program
// only looks, and no event, key or other program is left to change what it looks at) and the
// time limit end the run from the desktop, instead of letting it spin in virtual time for ever.
#include <algorithm>

#include "platform/sim/sim_desktop.h"

namespace qv {

void SimDesktop::HaltRun(SimHaltReason reason, std::string message) {
    Record(Line("halt").Word("reason", HaltReasonWord(reason)).Quoted("text", message));
    halt_ = SimHalt{reason, std::move(message)};
    throw SimHaltSignal{};
}

bool SimDesktop::OthersCanStillAct() const {
    if (nextEvent_ < events_.size() || !otherQueue_.empty() || !queue_.empty() || quitPosted_) return true;
    // Held back while hardware input is off, a key still arrives when it comes back.
    if (!keyEvents_.empty() || (hook_ && user_.HasKeys())) return true;
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const SimTimer& t) { return t.hwnd != 0 && !IsProgramOwn(t.hwnd); });
}

void SimDesktop::ConcludeAwaitedLook() {
    awaiting_ = false;
    // Whatever happened since the look began may be what it waits for: it must look again
    // before anything is concluded.
    if (othersActed_ == lookStart_ && !OthersCanStillAct())
        HaltRun(SimHaltReason::Stalled,
                "the run waits for something that can no longer happen: no scenario event, key or other "
                "program is left that could change it");
    // A command that loops on PeekMessage looks again as soon as this returns.
    lookStart_ = othersActed_;
}

void SimDesktop::EndAtTimeLimit() {
    HaltRun(SimHaltReason::TimeLimit,
            "the time limit of " + std::to_string(*timeLimitMs_ / 1000) + " s of virtual time ran out");
}

}  // namespace qv
