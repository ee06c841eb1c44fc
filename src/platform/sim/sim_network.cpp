// The scenario's network (see sim_network.h).
#include "platform/sim/sim_network.h"

namespace qv {

// Plays the network from a share table filled once from the scenario. Connecting and disconnecting
// first settle the result with table_ and then record it, failures included, while GetConnection
// only reads and leaves no transcript line.
SimNetwork::SimNetwork(SimDesktop& desktop, const std::vector<ScenarioShare>& shares) : desktop_(desktop) {
    for (const ScenarioShare& s : shares) table_.Add(NetShare{s.resource, s.password, {}, s.openFiles});
}

NetResult SimNetwork::AddConnection(std::string_view resource, std::string_view password,
                                    std::string_view local) {
    const NetShare* share = nullptr;
    const NetResult result = table_.Connect(resource, password, local, share);
    desktop_.Record(desktop_.Line("netconnect")
                        .Quoted("local", local)
                        .Quoted("resource", resource)
                        .Word("result", NetResultName(result)));
    return result;
}

NetResult SimNetwork::CancelConnection(std::string_view local, bool force) {
    const NetShare* share = nullptr;
    NetResult result = table_.Lookup(local, share);
    // share is read only after a successful lookup, since it starts out null. Open files block the
    // disconnect unless it is forced.
    if (result == NET_OK && share->openFiles && !force) result = NET_OPEN_FILES;
    // Runs only if every check passed, so a refused disconnect leaves the connection in the table.
    if (result == NET_OK) table_.Forget(local);
    TranscriptLine line = desktop_.Line("netdisconnect");
    line.Quoted("local", local);
    if (force) line.Flag("force");
    desktop_.Record(line.Word("result", NetResultName(result)));
    return result;
}

NetResult SimNetwork::GetConnection(std::string_view local, Text& resource) {
    return table_.ResourceOf(local, resource);
}

}  // namespace qv
