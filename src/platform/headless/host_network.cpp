// Network drives over the DOS layer (see host_network.h).
#include "platform/headless/host_network.h"

#include <filesystem>

#include "dos/dos_path.h"

namespace qv {

// Connects and disconnects drive letters by keeping two records in step: the share table, which
// knows the resources and connections, and the DOS layer, which maps the letter to a host folder.
// A connection is entered in the table first and taken out again if the mapping fails. A
// disconnection passes its checks before either record changes.
HostNetwork::HostNetwork(DosFiles& dos, const std::vector<NetShare>& shares) : dos_(dos) {
    for (const NetShare& s : shares) table_.Add(s);
}

NetResult HostNetwork::AddConnection(std::string_view resource, std::string_view password,
                                     std::string_view local) {
    const char letter = ShareTable::DriveOf(local);
    if (letter != 0 && dos_.DriveUsable(letter)) return NET_DEVICE_IN_USE;  // a drive of its own already
    const NetShare* share = nullptr;
    const NetResult result = table_.Connect(resource, password, local, share);
    if (result != NET_OK) return result;
    std::error_code ec;
    // The error code overload makes an unreadable or missing folder count as no directory instead
    // of throwing, and MapDrive is then not called.
    if (!std::filesystem::is_directory(share->folder, ec) || !dos_.MapDrive(letter, share->folder)) {
        table_.Forget(local);
        return NET_BAD_NETNAME;
    }
    return NET_OK;
}

NetResult HostNetwork::CancelConnection(std::string_view local, bool force) {
    const NetShare* share = nullptr;
    const NetResult result = table_.Lookup(local, share);
    if (result != NET_OK) return result;
    const char letter = ShareTable::DriveOf(local);
    // The current drive is refused even with force, which only skips the open files check.
    if (dos_.CurrentDrive() == letter) return NET_DEVICE_IN_USE;
    if (!force && HasOpenFilesIn(CanonicalHostPath(share->folder))) return NET_OPEN_FILES;
    dos_.UnmapDrive(letter);
    table_.Forget(local);
    return NET_OK;
}

NetResult HostNetwork::GetConnection(std::string_view local, Text& resource) {
    return table_.ResourceOf(local, resource);
}

// The links in /proc/self/fd hold resolved paths, so folder must be canonical, without a trailing
// slash.
bool HasOpenFilesIn(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkError;
        const std::string target = std::filesystem::read_symlink(entry.path(), linkError).string();
        if (linkError || target.size() <= folder.size()) continue;
        // The slash test keeps siblings apart: for /srv/a, /srv/a/x matches but /srv/ab/x does
        // not.
        if (target.compare(0, folder.size(), folder) == 0 && target[folder.size()] == '/') return true;
    }
    return false;
}

}  // namespace qv
