// Finding a window by the beginning of its title among the windows next to the focused one, as
// FOCUSON and MDIACTIVATE do: one level only, and with regard to case.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/window_types.h"

namespace qv {

class Desktop;

constexpr std::size_t kChildSearchLimit = 239;  // characters of the search text that count
constexpr std::size_t kChildTitleLimit = 127;   // characters of each title that are read

// With the focus on an MDI client, its children are the candidates; otherwise the focused
// window's siblings, itself included. The first whose title begins with text (case counts), or
// 0; 0 as well with no focus window. A text longer than the titles read cannot match.
Hwnd FindChildByTitle(const Desktop& desktop, std::string_view text);

}  // namespace qv
