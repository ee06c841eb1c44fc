// DdeClient: the client side of Dynamic Data Exchange as a service of the platform, in the
// shape of the system's DDE management library: an instance, string handles, a conversation,
// one synchronous transaction, its data handle, and the release of each. Backends:
// platform/sim (servers from the scenario) and platform/host (no server is ever found).
// Every handle is 32 bits and 0 means failure or "none".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv {

using DdeHandle = std::uint32_t;

// Transaction types and the one clipboard format the commands use.
enum : std::uint16_t {
    XTYP_EXECUTE = 0x4050,
    XTYP_POKE = 0x4090,
    XTYP_REQUEST = 0x20B0,
    DDE_CF_TEXT = 1,
};

// A transaction waits this long for the server before it counts as failed.
inline constexpr std::uint32_t kDdeTimeoutMs = 60000;

class DdeClient {
  public:
    virtual ~DdeClient() = default;
    // A new client-only instance; 0 on success (the instance in `instance`), an error code otherwise.
    virtual std::uint16_t Initialize(DdeHandle& instance) = 0;
    virtual DdeHandle CreateStringHandle(DdeHandle instance, std::string_view text) = 0;
    virtual bool FreeStringHandle(DdeHandle instance, DdeHandle text) = 0;
    // A conversation with the server offering service and topic; 0 when none answers.
    virtual DdeHandle Connect(DdeHandle instance, DdeHandle service, DdeHandle topic) = 0;
    // One transaction. For a request: the data handle, 0 when the server gives no data. For an
    // execute or a poke: nonzero when the server accepted it. 0 when refused or timed out.
    virtual DdeHandle ClientTransaction(const std::uint8_t* data, std::uint32_t length,
                                        DdeHandle conversation, DdeHandle item, std::uint16_t format,
                                        std::uint16_t type, std::uint32_t timeoutMs) = 0;
    // Copies at most max bytes of the data from offset; the number copied.
    virtual std::uint32_t GetData(DdeHandle data, std::uint8_t* out, std::uint32_t max,
                                  std::uint32_t offset) = 0;
    virtual bool FreeDataHandle(DdeHandle data) = 0;
    virtual bool Disconnect(DdeHandle conversation) = 0;
    virtual bool Uninitialize(DdeHandle instance) = 0;
};

}  // namespace qv
