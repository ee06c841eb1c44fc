// The network shares that --share declares, each an existing host folder; both desktops' runs
// hand them to the host's network drives.
#pragma once

#include <string>
#include <vector>

#include "app/options.h"
#include "platform/share_table.h"

namespace qv {

// False with the reason in error when a share's folder is not a folder.
bool HostShares(const Options& o, std::vector<NetShare>& shares, std::string& error);

}  // namespace qv
