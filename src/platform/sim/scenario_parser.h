// Reading a scenario from its text format (docs/scenario.md). A malformed line is refused with
// its line number and the reason; nothing is ever guessed.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/sim/scenario.h"

namespace qv {

struct ScenarioError {
    int line = 0;  // 1-based; 0 when the file itself cannot be read
    std::string reason;
    std::string Describe() const;  // "scenario line 7: reason"
};

using ScenarioResult = std::variant<Scenario, ScenarioError>;

ScenarioResult ParseScenario(std::string_view text);
ScenarioResult LoadScenarioFile(const std::string& path);

}  // namespace qv
