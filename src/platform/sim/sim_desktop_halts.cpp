// SimDesktop: ending a run that cannot go on. A wait that nothing can end any more (the program
// only looks, and no event, key or other program is left to change what it looks at) and the
// time limit end the run from the desktop, instead of letting it spin in virtual time for ever.
#include <algorithm>

#include "platform/sim/sim_desktop.h"

namespace qv {

void SimDesktop::HaltRun(SimHaltReason reason, std::string message) {
    Record(Line("halt").Word("reason", HaltReasonWord(reason)).Quoted("text", message));
    scenario_.SetHalt(SimHalt{reason, std::move(message)});
    throw SimHaltSignal{};
}

bool SimDesktop::OthersCanStillAct() const {
    if (scenario_.EventsLeft() || queue_.OthersHavePosted() || queue_.ProgramHasPosted()) return true;
    // Held back while hardware input is off, a key still arrives when it comes back.
    if (!input_.keyEvents.empty() || (input_.hook && user_.HasKeys())) return true;
    const std::vector<SimMessageQueue::Timer>& timers = queue_.Timers();
    return std::any_of(timers.begin(), timers.end(),
                       [&](const SimMessageQueue::Timer& t) { return t.hwnd != 0 && !IsProgramOwn(t.hwnd); });
}

void SimDesktop::ConcludeAwaitedLook() {
    scenario_.ClearAwait();
    // Whatever happened since the look began may be what it waits for: it must look again
    // before anything is concluded.
    if (scenario_.NobodyActedSinceLook() && !OthersCanStillAct())
        HaltRun(SimHaltReason::Stalled,
                "the run waits for something that can no longer happen: no scenario event, key or other "
                "program is left that could change it");
    // A command that loops on PeekMessage looks again as soon as this returns.
    scenario_.BeginLook();
}

void SimDesktop::EndAtTimeLimit() {
    HaltRun(SimHaltReason::TimeLimit, "the time limit of " + std::to_string(*scenario_.TimeLimit() / 1000) +
                                          " s of virtual time ran out");
}

}  // namespace qv
