// HostDde: DDE on Linux, where no program offers a DDE server. The library's bookkeeping works
// (instances and string handles), but no conversation is ever established, so every exchange
// fails the way a missing server does.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/dde_client.h"

namespace qv {

class HostDde final : public DdeClient {
  public:
    std::uint16_t Initialize(DdeHandle& instance) override {
        instance = next_++;
        instances_.insert(instance);
        return 0;
    }
    DdeHandle CreateStringHandle(DdeHandle instance, std::string_view) override {
        if (!instances_.count(instance)) return 0;
        ++strings_;
        return next_++;
    }
    bool FreeStringHandle(DdeHandle, DdeHandle) override {
        if (strings_ == 0) return false;
        --strings_;
        return true;
    }
    DdeHandle Connect(DdeHandle, DdeHandle, DdeHandle) override { return 0; }  // no server exists
    DdeHandle ClientTransaction(const std::uint8_t*, std::uint32_t, DdeHandle, DdeHandle, std::uint16_t,
                                std::uint16_t, std::uint32_t) override {
        return 0;
    }
    std::uint32_t GetData(DdeHandle, std::uint8_t*, std::uint32_t, std::uint32_t) override { return 0; }
    bool FreeDataHandle(DdeHandle) override { return false; }
    bool Disconnect(DdeHandle) override { return false; }
    bool Uninitialize(DdeHandle instance) override { return instances_.erase(instance) == 1; }

  private:
    std::set<DdeHandle> instances_;
    std::size_t strings_ = 0;
    DdeHandle next_ = 1;
};

}  // namespace qv
