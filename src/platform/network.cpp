// The names of the network results.
#include "platform/network.h"

namespace qv {

// Turns a network result into a fixed word through a switch; the views point at string literals,
// so they stay valid for the whole run.
std::string_view NetResultName(NetResult result) {
    switch (result) {
        case NET_OK:
            return "ok";
        case NET_NOT_SUPPORTED:
            return "not-supported";
        case NET_BAD_PASSWORD:
            return "bad-password";
        case NET_NOT_CONNECTED:
            return "not-connected";
        case NET_OPEN_FILES:
            return "open-files";
        case NET_BAD_NETNAME:
            return "bad-netname";
        case NET_BAD_LOCALNAME:
            return "bad-localname";
        case NET_ALREADY_CONNECTED:
            return "already-connected";
        case NET_DEVICE_IN_USE:
            return "device-in-use";
    }
    // Reached only by a value that is none of the enumerators, since each of those returns above.
    return "error";
}

}  // namespace qv
