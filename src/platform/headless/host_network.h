// HostNetwork: network drives on the Linux host. The shares are folders declared on the command
// line (--share); connecting one maps its drive letter to the folder in the DOS layer for the
// rest of the run, and disconnecting takes the letter away again unless files are open there.
#pragma once

#include <string>
#include <vector>

#include "dos/dos_files.h"
#include "platform/network.h"
#include "platform/share_table.h"

namespace qv {

class HostNetwork final : public Network {
  public:
    HostNetwork(DosFiles& dos, const std::vector<NetShare>& shares);
    NetResult AddConnection(std::string_view resource, std::string_view password,
                            std::string_view local) override;
    NetResult CancelConnection(std::string_view local, bool force) override;
    NetResult GetConnection(std::string_view local, Text& resource) override;

  private:
    DosFiles& dos_;
    ShareTable table_;
};

// True when this process has a file open inside the host folder.
bool HasOpenFilesIn(const std::string& folder);

}  // namespace qv
