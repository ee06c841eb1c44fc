// The share and connection table (see share_table.h).
#include "platform/share_table.h"

#include "dos/ansi_case.h"

namespace qv {

// Connections are kept as one share index per drive letter. Connect checks the local name, the
// letter's slot, the resource and the password in that order, and fills the slot only when all
// pass; Lookup and ResourceOf read it, and Forget frees it. Find takes the first match in the
// order of adding, so a later share of the same name is not reached.
const NetShare* ShareTable::Find(std::string_view resource) const {
    for (const NetShare& s : shares_)
        if (AnsiEqualIgnoringCase(s.resource, resource)) return &s;
    return nullptr;
}

char ShareTable::DriveOf(std::string_view local) {
    if (local.size() != 2 || local[1] != ':') return 0;
    const char letter = AnsiUpperChar(local[0]);
    return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

NetResult ShareTable::Connect(std::string_view resource, std::string_view password, std::string_view local,
                              const NetShare*& share) {
    share = nullptr;
    const char letter = DriveOf(local);
    if (letter == 0) return NET_BAD_LOCALNAME;
    if (connected_[static_cast<std::size_t>(letter - 'A')] >= 0) return NET_ALREADY_CONNECTED;
    const NetShare* found = Find(resource);
    if (found == nullptr) return NET_BAD_NETNAME;
    if (found->password != password) return NET_BAD_PASSWORD;
    // The slot holds the share's position, not its address, so it stays right when a later Add
    // makes the vector move its elements. "F:" uses slot 'F' - 'A' = 5.
    connected_[static_cast<std::size_t>(letter - 'A')] = static_cast<int>(found - shares_.data());
    share = found;
    return NET_OK;
}

NetResult ShareTable::Lookup(std::string_view local, const NetShare*& share) const {
    share = nullptr;
    const char letter = DriveOf(local);
    if (letter == 0) return NET_BAD_LOCALNAME;
    const int index = connected_[static_cast<std::size_t>(letter - 'A')];
    if (index < 0) return NET_NOT_CONNECTED;
    share = &shares_[static_cast<std::size_t>(index)];
    return NET_OK;
}

NetResult ShareTable::ResourceOf(std::string_view local, Text& resource) const {
    const NetShare* share = nullptr;
    const NetResult result = Lookup(local, share);
    // A failed lookup leaves share null, which empties the text.
    resource.assign(share ? share->resource : std::string_view());
    return result;
}

void ShareTable::Forget(std::string_view local) {
    if (const char letter = DriveOf(local)) connected_[static_cast<std::size_t>(letter - 'A')] = -1;
}

}  // namespace qv
