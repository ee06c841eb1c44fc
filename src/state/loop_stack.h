// One active FOR loop on the run's loop stack.
#pragma once

#include <cstdint>

namespace qv {

constexpr int kMaxLoops = 10;

struct LoopEntry {
    std::uint16_t varType = 0;  // VT_INT, VT_LONG, or either with VT_ARRAY
    std::uint16_t varIndex = 0;
    std::int16_t returnLine = 0;  // index of the line after the FOR line
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::int32_t step = 0;
};

}  // namespace qv
