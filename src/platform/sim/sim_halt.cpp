// The words and exit statuses of the reasons the simulated desktop ends a run.
#include "platform/sim/sim_halt.h"

namespace qv {

std::string_view HaltReasonWord(SimHaltReason reason) {
    switch (reason) {
        case SimHaltReason::Stalled:
            return "stall";
        case SimHaltReason::TimeLimit:
            return "time-limit";
        case SimHaltReason::ScenarioMismatch:
            return "scenario";
    }
    return "stall";
}

int HaltExitStatus(SimHaltReason reason) {
    switch (reason) {
        case SimHaltReason::Stalled:
            return 1;
        case SimHaltReason::TimeLimit:
            return 124;
        case SimHaltReason::ScenarioMismatch:
            return 64;
    }
    return 1;
}

}  // namespace qv
