// Network: connections of local device names (drive letters) to network resources, as a
// service of the platform. Backends: platform/sim (shares from the scenario) and platform/host
// (shares declared on the command line, mapped to folders through the DOS layer).
// A password is handed in for the one check and never kept, shown or passed on.
#pragma once

#include <cstdint>
#include <string_view>

#include "dos/text.h"

namespace qv {

// Answers of the network functions: 0 success, NET_NOT_CONNECTED for a device without a
// connection, any other value a failure.
enum NetResult : std::uint16_t {
    NET_OK = 0,
    NET_NOT_SUPPORTED = 0x0001,
    NET_BAD_PASSWORD = 0x0006,
    NET_NOT_CONNECTED = 0x0030,
    NET_OPEN_FILES = 0x0031,
    NET_BAD_NETNAME = 0x0032,
    NET_BAD_LOCALNAME = 0x0033,
    NET_ALREADY_CONNECTED = 0x0034,
    NET_DEVICE_IN_USE = 0x0035,
};

class Network {
  public:
    virtual ~Network() = default;
    // Connects local (such as "F:") to resource ("\\SERVER\NAME"), checking the password.
    virtual NetResult AddConnection(std::string_view resource, std::string_view password,
                                    std::string_view local) = 0;
    // Drops the connection of local; without force, a connection with open files is refused.
    virtual NetResult CancelConnection(std::string_view local, bool force) = 0;
    // The resource local is connected to.
    virtual NetResult GetConnection(std::string_view local, Text& resource) = 0;
};

// "NET_OK", "NET_BAD_PASSWORD", ...: the word for a result in logs and transcripts.
std::string_view NetResultName(NetResult result);

}  // namespace qv
