// Keeping a run from starting a D-Bus daemon of its own. Where the session has no bus, the first
// request for it (Qt's accessibility bridge asks as Qt starts) makes libdbus launch one, tied to
// the X display, which outlives the run. Where no bus can be found — DBUS_SESSION_BUS_ADDRESS
// unset, no socket at $XDG_RUNTIME_DIR/bus, none registered on the X display — the address is set
// to one that refuses at once. A session that has a bus keeps it; programs that RUN starts get the
// environment as it was (ChildEnvironment).
#pragma once

#include <vector>

struct _XDisplay;

namespace qv {

// Before Qt starts, on the display Qt will use.
void RefuseBusAutolaunch(_XDisplay* display);
// The environment for a started program: the process's, less an address RefuseBusAutolaunch set.
std::vector<char*> ChildEnvironment();

}  // namespace qv
