// Runs arbitrary bytes as a whole script file, loaded like a called script, on the simulated
// desktop for a bounded number of lines, with C: the sandbox's drive; aborts when the run leaves an
// atom behind. Shared by the targets that feed scripts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sim/scenario.h"
#include "sandbox.h"

namespace qv::fuzz {

// With a scenario of a few windows and a clipboard text.
void RunFuzzScript(const Sandbox& box, const std::uint8_t* data, std::size_t size);
// With the scenario given: its answers, dialog texts and keys are what the run's boxes consume.
void RunFuzzScriptWith(const Scenario& scenario, const Sandbox& box, const std::uint8_t* data,
                       std::size_t size);

}  // namespace qv::fuzz
