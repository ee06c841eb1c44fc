// Fuzz target: arbitrary bytes as a scenario that a run consumes. A scenario that parses drives a
// script whose boxes, dialogs and key reads take its answers, texts and keys in turn, more of them
// than any scenario gives; whatever the scenario holds, the run ends and the sandbox is as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/sim/scenario_parser.h"
#include "sandbox.h"
#include "script_run.h"

namespace {

constexpr const char* kConsumer =
    "FOR #I = 1 TO 4\r\n"
    "MESSAGE \"m\" \"t\" YESNOCANCEL\r\n"
    "ALERT \"a\"\r\n"
    "ASK $A \"q\" \"t\"\r\n"
    "QUERY $B \"q\"\r\n"
    "INPUT $C \"p\" \"d\" \"t\"\r\n"
    "GETKEY #K\r\n"
    "GETCHAR $D\r\n"
    "NEXT\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qv::ScenarioResult parsed = qv::ParseScenario(text);
    const auto* scenario = std::get_if<qv::Scenario>(&parsed);
    if (scenario == nullptr) return 0;
    const qv::fuzz::Sandbox& box = qv::fuzz::TheSandbox();
    qv::fuzz::ResetDrive(box);
    const std::string script = kConsumer;
    qv::fuzz::RunFuzzScriptWith(*scenario, box, reinterpret_cast<const std::uint8_t*>(script.data()),
                                script.size());
    qv::fuzz::CheckSentinel(box);
    return 0;
}
