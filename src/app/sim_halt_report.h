// The report of a run the simulated desktop ended (a wait that can never end, the time limit,
// a scenario that does not fit): one line on standard error and the exit status of its reason.
#pragma once

#include <optional>
#include <string>

#include "platform/sim/sim_halt.h"

namespace qv {

// "quorvale: SCRIPT:LINE: message" (the line that was running); returns the exit status.
int ReportSimHalt(const std::optional<SimHalt>& halt, const std::string& script, int line);

}  // namespace qv
