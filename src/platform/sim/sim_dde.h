// SimDde: the DDE servers of the scenario, reached as a client. Each service and topic is a
// server's topic with items and values; it may refuse kinds of transactions or never answer
// (then a transaction waits out its time-out in virtual time). Every connection attempt and
// every transaction is a transcript line. The handles a client holds are counted, so a test can
// see that a command released everything.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/dde_client.h"
#include "platform/sim/scenario.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

class SimDde final : public DdeClient {
  public:
    SimDde(SimDesktop& desktop, std::vector<ScenarioDdeTopic> topics)
        : desktop_(desktop), topics_(std::move(topics)) {}

    std::uint16_t Initialize(DdeHandle& instance) override;
    DdeHandle CreateStringHandle(DdeHandle instance, std::string_view text) override;
    bool FreeStringHandle(DdeHandle instance, DdeHandle text) override;
    DdeHandle Connect(DdeHandle instance, DdeHandle service, DdeHandle topic) override;
    DdeHandle ClientTransaction(const std::uint8_t* data, std::uint32_t length, DdeHandle conversation,
                                DdeHandle item, std::uint16_t format, std::uint16_t type,
                                std::uint32_t timeoutMs) override;
    std::uint32_t GetData(DdeHandle data, std::uint8_t* out, std::uint32_t max,
                          std::uint32_t offset) override;
    bool FreeDataHandle(DdeHandle data) override;
    bool Disconnect(DdeHandle conversation) override;
    bool Uninitialize(DdeHandle instance) override;

    // Instances, string handles, conversations and data handles not released yet.
    std::size_t HeldHandles() const;

  private:
    DdeHandle NewHandle() { return next_++; }
    std::string TextOf(DdeHandle text) const;
    DdeHandle Request(ScenarioDdeTopic& topic, const std::string& item, TranscriptLine& line);
    DdeHandle Poke(ScenarioDdeTopic& topic, const std::string& item, std::string_view data,
                   TranscriptLine& line);

    SimDesktop& desktop_;
    std::vector<ScenarioDdeTopic> topics_;
    std::set<DdeHandle> instances_;
    std::map<DdeHandle, std::string> strings_;
    std::map<DdeHandle, std::size_t> conversations_;  // handle -> topic index
    std::map<DdeHandle, std::string> data_;           // a request's data, with its NUL
    DdeHandle next_ = 1;
};

}  // namespace qv
