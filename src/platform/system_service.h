// SystemService: the outside service that a few commands call with a function number. The
// program never obtains it by itself: a backend provides one or leaves the slot empty.
// Its replies are taken as they come; it reports no errors.
#pragma once

#include <cstdint>

namespace qv {

enum ServiceFunction : std::uint16_t {
    SERVICE_TYPE = 1,      // in: bytes, length (scan codes)
    SERVICE_SET_EXEC = 2,  // in: flags, first, second
    SERVICE_GET_EXEC = 3,  // out: flags, first, second
    SERVICE_REBOOT = 4,
    SERVICE_SHUTDOWN = 5,
    SERVICE_READ = 6,  // out: result
};

// The registers of one call: what the caller passes and what the service hands back.
struct ServiceCall {
    std::uint16_t function = 0;
    const std::uint8_t* bytes = nullptr;
    std::uint16_t length = 0;
    std::uint16_t flags = 0;
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    std::uint16_t result = 0;
};

class SystemService {
  public:
    virtual ~SystemService() = default;
    // The service's far entry point: carries out call.function with the fields it uses.
    virtual void Entry(ServiceCall& call) = 0;
};

}  // namespace qv
