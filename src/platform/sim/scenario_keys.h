// The keys a scenario can name, with their virtual-key codes and the scan codes of a US keyboard.
#pragma once

#include <optional>
#include <string_view>

#include "platform/sim/scenario.h"

namespace qv {

// A key as the scenario spells it: "a" (a quoted character; upper case adds Shift), a key name
// (Enter, F1, Shift ...), 0xNN, with optional Shift+, Ctrl+, Alt+ prefixes. nullopt if unknown.
std::optional<ScenarioKey> ParseScenarioKey(std::string_view spelling);
// The scan code of a virtual key on a US keyboard (0 when unknown) and whether it is extended.
std::uint8_t ScanCodeOf(std::uint8_t vk, bool& extended);

}  // namespace qv
