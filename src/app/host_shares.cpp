// Reading the --share shares (see host_shares.h).
#include "app/host_shares.h"

#include <filesystem>

namespace qv {

bool HostShares(const Options& o, std::vector<NetShare>& shares, std::string& error) {
    for (const auto& [resource, folder] : o.shares) {
        std::error_code ec;
        // With an error code passed, a missing or unreadable path gives false instead of an
        // exception.
        if (!std::filesystem::is_directory(folder, ec)) {
            error = "--share " + resource + ": " + folder + " is not a folder";
            return false;
        }
        // Made absolute here, so a later change of working directory cannot redirect the share.
        shares.push_back(NetShare{resource, {}, std::filesystem::absolute(folder, ec).string(), false});
    }
    return true;
}

}  // namespace qv
