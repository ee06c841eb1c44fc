// ShareTable: the network shares a run knows and the drive letters connected to them, with the
// rules every backend applies alike: a local name is a drive letter and a colon, a resource is
// found without regard to case, the password must match the share's (none when it has none),
// and a letter holds at most one connection. Passwords are compared, never kept by a caller.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network.h"

namespace qv {

struct NetShare {
    std::string resource;    // "\\SERVER\NAME"
    std::string password;    // empty: none
    std::string folder;      // the host folder behind it (host backend), may be empty
    bool openFiles = false;  // a connection to it has files open that the backend cannot see
};

class ShareTable {
  public:
    void Add(NetShare share) { shares_.push_back(std::move(share)); }
    // The share of a resource name, or null.
    const NetShare* Find(std::string_view resource) const;
    // The drive letter of a local name ("F:" in either case), or 0.
    static char DriveOf(std::string_view local);

    // Checks and records a connection; the share in `share` on success.
    NetResult Connect(std::string_view resource, std::string_view password, std::string_view local,
                      const NetShare*& share);
    // The share connected to local (null, and the result, when there is none).
    NetResult Lookup(std::string_view local, const NetShare*& share) const;
    // The resource local is connected to (empty when none), as GetConnection answers.
    NetResult ResourceOf(std::string_view local, Text& resource) const;
    // Forgets the connection of local.
    void Forget(std::string_view local);

  private:
    std::vector<NetShare> shares_;
    std::array<int, 26> connected_ = [] {
        std::array<int, 26> a{};
        a.fill(-1);
        return a;
    }();  // share index per letter, -1 when none
};

}  // namespace qv
