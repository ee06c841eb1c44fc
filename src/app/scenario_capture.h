// --capture-scenario: a desktop's windows written as a scenario (docs/scenario.md), so that a
// script written against the real desktop runs headless on the simulated one with the same
// titles, classes, places and states.
#pragma once

#include <string>
#include <vector>

#include "platform/window_listing.h"

namespace qv {

// The scenario's text: the screen's size, one window line per top-level window in their Z order
// (an owner before the windows it owns, which the simulated desktop keeps above it), the active
// one. Names are w1, w2, ... in the order written.
std::string CapturedScenario(const std::vector<ListedWindow>& windows, int screenWidth, int screenHeight,
                             std::string_view desktopName);

}  // namespace qv
