// Helpers for the simulated-desktop tests: a scenario from text, failing the test on a parse error.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/desktop.h"
#include "platform/sim/scenario_parser.h"

namespace qv::test {

inline Scenario ScenarioOf(std::string_view text) {
    ScenarioResult r = ParseScenario(text);
    if (auto* e = std::get_if<ScenarioError>(&r)) {
        ADD_FAILURE() << e->Describe();
        return Scenario{};
    }
    return std::get<Scenario>(std::move(r));
}

// A window of this program with a class and a title.
inline WindowParams ParamsOf(std::string_view className, std::string_view title = {}) {
    WindowParams params;
    params.className = className;
    params.title = title;
    return params;
}

}  // namespace qv::test
