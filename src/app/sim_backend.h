// The simulated desktop's own services for a run: the desktop, its message boxes (the scenario's
// answers, or a face such as the console's that answers them) and its clipboard. The program
// (sim_session.cpp) and the tests' interpreter (tests/unit/support) build them here alike.
#pragma once

#include <ostream>

#include "dos/code_page.h"
#include "platform/platform.h"
#include "platform/sim/scenario.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_message_boxes.h"

namespace qv {

struct SimBackend {
    SimDesktop desktop;
    SimMessageBoxes boxes;
    SimClipboard clipboard;

    // face: who answers the boxes instead of the scenario (nullptr: the scenario).
    SimBackend(const Scenario& scenario, std::ostream* transcript, MessageBoxes* face = nullptr)
        : desktop(scenario, transcript), boxes(desktop, face), clipboard(desktop, AnsiToOem) {}
    SimBackend(const SimBackend&) = delete;
    SimBackend& operator=(const SimBackend&) = delete;

    // Puts them into the platform's slots.
    void Attach(Platform& p) {
        p.desktop = &desktop;
        p.boxes = &boxes;
        p.clipboard = &clipboard;
    }
};

}  // namespace qv
