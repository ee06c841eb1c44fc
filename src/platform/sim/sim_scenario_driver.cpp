// SimScenarioDriver: what the events still to come hold.
#include "platform/sim/sim_scenario_driver.h"

#include <algorithm>

namespace qv {

bool SimScenarioDriver::BreakAhead() const {
    return std::any_of(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(),
                       [](const ScenarioEvent& e) { return e.action == ScenarioAction::Break; });
}

}  // namespace qv
