// The DDE, network, sound, system-service and session-end services of a run on the simulated
// desktop: the scenario's, except the network drives, which are the host's when --share
// declares shares (real folders mapped through the DOS layer).
#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "dos/dos_files.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "platform/sim/scenario.h"
#include "platform/sim/sim_dde.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_session_end.h"
#include "platform/sim/sim_sound.h"
#include "platform/sim/sim_system_service.h"

namespace qv {

struct SimServices {
    std::unique_ptr<SimDde> dde;
    std::unique_ptr<Network> network;
    std::unique_ptr<SimSound> sound;            // null without the multimedia library
    std::unique_ptr<SimSystemService> service;  // null without the outside service
    std::unique_ptr<SimSessionEnd> session;

    // Builds them; false with the reason in error when the options and the scenario disagree.
    bool Build(const Options& o, const Scenario& scenario, SimDesktop& desktop, DosFiles& dos,
               std::string& error);
    // Puts them into the platform's slots.
    void Attach(Platform& platform) const;
};

}  // namespace qv
