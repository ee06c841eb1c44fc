// SimSessionEnd: ExitWindows on the simulated desktop. The scenario says whether the other
// programs let the session end; by default they refuse, so no run ends this way unasked.
#pragma once

#include "platform/session_end.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

class SimSessionEnd final : public SessionEnd {
  public:
    SimSessionEnd(SimDesktop& desktop, bool accepted) : desktop_(desktop), accepted_(accepted) {}
    bool ExitWindows(std::uint32_t reserved, std::uint16_t returnCode) override {
        desktop_.Record(desktop_.Line("exitwindows")
                            .Hex("reserved", reserved, 8)
                            .Hex("code", returnCode)
                            .Word("answer", accepted_ ? "accepted" : "refused"));
        return accepted_;
    }

  private:
    SimDesktop& desktop_;
    bool accepted_;
};

}  // namespace qv
