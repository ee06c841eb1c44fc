// HostSessionEnd: ExitWindows on the Linux host. Ending the user's whole desktop session from a
// script is never done here: the request is refused, as when another program refuses, and the
// command reports that the session did not end.
#pragma once

#include "platform/session_end.h"

namespace qv {

class HostSessionEnd final : public SessionEnd {
  public:
    bool ExitWindows(std::uint32_t, std::uint16_t) override { return false; }
};

}  // namespace qv
