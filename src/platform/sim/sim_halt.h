// Why the simulated desktop ended a run that the program itself did not end: a wait that nothing
// can end any more, the time limit, or a scenario that does not fit what the run meets. Each
// reason has its transcript word and its exit status; the message names what happened.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

enum class SimHaltReason : std::uint8_t { Stalled, TimeLimit, ScenarioMismatch };

struct SimHalt {
    SimHaltReason reason = SimHaltReason::Stalled;
    std::string message;  // one line, for standard error and the transcript
};

// Unwinds from inside the program's work (a box being answered, a command's PeekMessage loop) to
// the desktop's message loop, which then ends with the halt. Outside RunMessageLoop it reaches
// the caller of the desktop service that halted.
struct SimHaltSignal {};

// stall, time-limit, scenario.
std::string_view HaltReasonWord(SimHaltReason reason);
// 1 (the run was ended by a failure), 124 (the time limit), 64 (a bad scenario).
int HaltExitStatus(SimHaltReason reason);

}  // namespace qv
