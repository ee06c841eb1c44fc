// SimNetwork: the scenario's network shares and the run's connection table. Connecting and
// disconnecting are transcript lines; the password never is.
#pragma once

#include <vector>

#include "platform/network.h"
#include "platform/share_table.h"
#include "platform/sim/scenario.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

class SimNetwork final : public Network {
  public:
    SimNetwork(SimDesktop& desktop, const std::vector<ScenarioShare>& shares);
    NetResult AddConnection(std::string_view resource, std::string_view password,
                            std::string_view local) override;
    NetResult CancelConnection(std::string_view local, bool force) override;
    NetResult GetConnection(std::string_view local, Text& resource) override;

  private:
    SimDesktop& desktop_;
    ShareTable table_;
};

}  // namespace qv
