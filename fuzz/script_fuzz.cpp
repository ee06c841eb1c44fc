// Fuzz target: arbitrary bytes as a whole script file, loaded like a called script and run on the
// simulated desktop for a bounded number of lines. The drive C: is a sandbox folder; a sentinel
// folder beside it must come out unchanged, and a run that ends must leave no atom behind.
#include <cstddef>
#include <cstdint>

#include "sandbox.h"
#include "script_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qv::fuzz::Sandbox& box = qv::fuzz::TheSandbox();
    qv::fuzz::ResetDrive(box);
    qv::fuzz::RunFuzzScript(box, data, size);
    qv::fuzz::CheckSentinel(box);
    return 0;
}
