// SimSystemService: the outside system service as the scenario provides it, keeping the
// execution settings it is given and answering a read with the scenario's value. Every call
// is a transcript line with what was passed and what came back.
#pragma once

#include "platform/sim/scenario.h"
#include "platform/sim/sim_desktop.h"
#include "platform/system_service.h"

namespace qv {

class SimSystemService final : public SystemService {
  public:
    SimSystemService(SimDesktop& desktop, const ScenarioService& settings)
        : desktop_(desktop), settings_(settings) {}
    void Entry(ServiceCall& call) override;

  private:
    SimDesktop& desktop_;
    ScenarioService settings_;
};

}  // namespace qv
