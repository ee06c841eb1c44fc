// SessionEnd: asking the desktop session to end (the Windows call ExitWindows). Other programs
// may refuse; then the call returns. Backends: platform/sim (the scenario accepts or refuses)
// and platform/host (never ends the user's session).
#pragma once

#include <cstdint>

namespace qv {

class SessionEnd {
  public:
    virtual ~SessionEnd() = default;
    // True when the session is ending: the program must stop its run at once.
    // False when it was refused and goes on.
    virtual bool ExitWindows(std::uint32_t reserved, std::uint16_t returnCode) = 0;
};

}  // namespace qv
