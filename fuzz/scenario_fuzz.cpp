// Fuzz target: arbitrary bytes as a scenario file. A scenario that parses must also set up a
// simulated desktop; one that does not must say on which line and why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "platform/sim/scenario_parser.h"
#include "platform/sim/sim_desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qv::ScenarioResult parsed = qv::ParseScenario(text);
    if (const auto* error = std::get_if<qv::ScenarioError>(&parsed)) {
        if (error->line < 1 || error->reason.empty()) std::abort();
        return 0;
    }
    qv::SimDesktop desktop(std::get<qv::Scenario>(parsed));
    return 0;
}
