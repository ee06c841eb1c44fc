// Building the simulated desktop's outside services (see sim_services.h).
#include "app/sim_services.h"

#include "app/host_shares.h"
#include "platform/headless/host_network.h"
#include "platform/sim/sim_network.h"

namespace qv {

// Picks and creates the services a simulated run needs from the options and the scenario, then
// lends them to the platform. Build comes before Attach, which hands out plain pointers while
// SimServices keeps ownership, so it must outlive their use.
bool SimServices::Build(const Options& o, const Scenario& scenario, SimDesktop& desktop, DosFiles& dos,
                        std::string& error) {
    dde = std::make_unique<SimDde>(desktop, scenario.ddeTopics);
    // Checked before either network is made, as the platform has a single network slot.
    if (!o.shares.empty() && !scenario.shares.empty()) {
        error = "--share and the scenario's share lines cannot both declare the network";
        return false;
    }
    if (!o.shares.empty()) {
        std::vector<NetShare> shares;
        if (!HostShares(o, shares, error)) return false;
        network = std::make_unique<HostNetwork>(dos, shares);
    } else {
        network = std::make_unique<SimNetwork>(desktop, scenario.shares);
    }
    if (scenario.multimedia) sound = std::make_unique<SimSound>(desktop, dos);
    if (scenario.systemService) service = std::make_unique<SimSystemService>(desktop, scenario.service);
    session = std::make_unique<SimSessionEnd>(desktop, scenario.exitWindowsAccepted);
    return true;
}

// A service that Build did not create leaves its slot null.
void SimServices::Attach(Platform& platform) const {
    platform.dde = dde.get();
    platform.network = network.get();
    platform.sound = sound.get();
    platform.systemService = service.get();
    platform.session = session.get();
}

}  // namespace qv
