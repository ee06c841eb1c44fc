// Runs arbitrary bytes as a whole script file, loaded like a called script, on the simulated
// desktop for a bounded number of lines, with C: the sandbox's drive; aborts when the run leaves an
// atom behind. Shared by the targets that feed scripts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sandbox.h"

namespace qv::fuzz {

void RunFuzzScript(const Sandbox& box, const std::uint8_t* data, std::size_t size);

}  // namespace qv::fuzz
