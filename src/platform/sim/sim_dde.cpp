// The scenario's DDE servers (see sim_dde.h).
#include "platform/sim/sim_dde.h"

#include <algorithm>
#include <cstring>

#include "dos/ansi_case.h"

namespace qv {

namespace {

// Plays the server side of DDE conversations against the scenario's topics. A client takes an
// instance, makes string handles for names, connects, and then runs transactions on the
// conversation handle. ClientTransaction starts the transcript line and hands it to Request or
// Poke, which add the result and record it. Poked values change the topic itself, so later
// requests on any conversation with it see them. Handles of all kinds come from one counter that
// starts at 1, which leaves 0 free to mean failure.
std::string_view TypeName(std::uint16_t type) {
    switch (type) {
        case XTYP_EXECUTE:
            return "execute";
        case XTYP_POKE:
            return "poke";
        case XTYP_REQUEST:
            return "request";
        default:
            return "other";
    }
}

// The text of sent data: up to its first NUL.
std::string_view SentText(const std::uint8_t* data, std::uint32_t length) {
    if (data == nullptr) return {};
    const auto* chars = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(chars, 0, length);
    // With no NUL the whole length counts: the four bytes 'A', 'B', 0, 'C' give "AB", while "ABCD"
    // gives all four. The view borrows the caller's buffer.
    return {chars, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - chars) : length};
}

}  // namespace

std::uint16_t SimDde::Initialize(DdeHandle& instance) {
    instance = NewHandle();
    instances_.insert(instance);
    return 0;
}

DdeHandle SimDde::CreateStringHandle(DdeHandle instance, std::string_view text) {
    if (!instances_.count(instance)) return 0;
    const DdeHandle h = NewHandle();
    strings_[h] = std::string(text);
    return h;
}

bool SimDde::FreeStringHandle(DdeHandle, DdeHandle text) {
    return strings_.erase(text) == 1;
}

// An unknown or freed handle reads as empty text, not as an error.
std::string SimDde::TextOf(DdeHandle text) const {
    auto it = strings_.find(text);
    return it == strings_.end() ? std::string() : it->second;
}

DdeHandle SimDde::Connect(DdeHandle instance, DdeHandle service, DdeHandle topic) {
    const std::string s = TextOf(service);
    const std::string t = TextOf(topic);
    // Started before the checks, so that failed attempts are recorded too.
    TranscriptLine line = desktop_.Line("ddeconnect");
    line.Quoted("service", s).Quoted("topic", t);
    auto it = std::find_if(topics_.begin(), topics_.end(), [&](const ScenarioDdeTopic& d) {
        return AnsiEqualIgnoringCase(d.service, s) && AnsiEqualIgnoringCase(d.topic, t);
    });
    if (!instances_.count(instance) || it == topics_.end()) {
        desktop_.Record(line.Word("result", "none"));
        return 0;
    }
    const DdeHandle conversation = NewHandle();
    // Holds the topic's index, so several conversations can share one topic and its changed items.
    conversations_[conversation] = static_cast<std::size_t>(it - topics_.begin());
    desktop_.Record(line.Word("result", "ok"));
    return conversation;
}

DdeHandle SimDde::Request(ScenarioDdeTopic& topic, const std::string& item, TranscriptLine& line) {
    auto it = std::find_if(topic.items.begin(), topic.items.end(),
                           [&](const auto& entry) { return AnsiEqualIgnoringCase(entry.first, item); });
    // Refusal is tested before the missing item, so a refusing topic answers "refused" even for an
    // item it lacks.
    if (topic.refusesRequest) {
        desktop_.Record(line.Word("result", "refused"));
        return 0;
    }
    if (it == topic.items.end()) {
        desktop_.Record(line.Word("result", "noitem"));
        return 0;
    }
    const DdeHandle data = NewHandle();
    // The NUL counts as data: the value "abc" is read back as 4 bytes.
    data_[data] = it->second + '\0';
    desktop_.Record(line.Word("result", "ok").Quoted("value", it->second));
    return data;
}

DdeHandle SimDde::Poke(ScenarioDdeTopic& topic, const std::string& item, std::string_view data,
                       TranscriptLine& line) {
    if (topic.refusesPoke) {
        desktop_.Record(line.Word("result", "refused"));
        return 0;
    }
    auto it = std::find_if(topic.items.begin(), topic.items.end(),
                           [&](const auto& entry) { return AnsiEqualIgnoringCase(entry.first, item); });
    // Poking an unknown item creates it, so a later request for it succeeds.
    if (it == topic.items.end())
        topic.items.emplace_back(item, std::string(data));
    else
        it->second = std::string(data);
    desktop_.Record(line.Word("result", "ok"));
    // Only a sign of success: nothing is put in data_, so there is no data handle to free.
    return 1;
}

DdeHandle SimDde::ClientTransaction(const std::uint8_t* data, std::uint32_t length, DdeHandle conversation,
                                    DdeHandle item, std::uint16_t format, std::uint16_t type,
                                    std::uint32_t timeoutMs) {
    auto conv = conversations_.find(conversation);
    if (conv == conversations_.end()) return 0;
    ScenarioDdeTopic& topic = topics_[conv->second];
    TranscriptLine line = desktop_.Line("dde");
    line.Word("type", TypeName(type)).Quoted("service", topic.service).Quoted("topic", topic.topic);
    if (type != XTYP_EXECUTE) line.Quoted("item", TextOf(item));
    // The quoted text stops at the first NUL, but the length is the one the client passed: "[x]"
    // sent with its NUL shows length 4.
    if (type != XTYP_REQUEST) line.Quoted("data", SentText(data, length)).Number("length", length);
    line.Number("format", format);
    if (topic.silent) {
        // The line was stamped when it was started, so it shows when the wait began: at 100 ms
        // with a time-out of 5000, it says 100 and the clock ends at 5100.
        desktop_.Clock().Advance(timeoutMs);
        desktop_.Record(line.Word("result", "timeout"));
        return 0;
    }
    if (type == XTYP_REQUEST) return Request(topic, TextOf(item), line);
    if (type == XTYP_POKE) return Poke(topic, TextOf(item), SentText(data, length), line);
    // Types other than the three known ones are refused whatever the topic allows.
    if (type != XTYP_EXECUTE || topic.refusesExecute) {
        desktop_.Record(line.Word("result", "refused"));
        return 0;
    }
    desktop_.Record(line.Word("result", "ok"));
    return 1;
}

std::uint32_t SimDde::GetData(DdeHandle data, std::uint8_t* out, std::uint32_t max, std::uint32_t offset) {
    auto it = data_.find(data);
    // The offset test also keeps the subtraction below from wrapping. Reading 4 bytes with max 3
    // gives 3 at offset 0, 1 at offset 3, and 0 at offset 4, which ends a loop that reads in
    // pieces.
    if (it == data_.end() || offset >= it->second.size()) return 0;
    const std::size_t n = std::min<std::size_t>(max, it->second.size() - offset);
    std::memcpy(out, it->second.data() + offset, n);
    return static_cast<std::uint32_t>(n);
}

bool SimDde::FreeDataHandle(DdeHandle data) {
    return data_.erase(data) == 1;
}

bool SimDde::Disconnect(DdeHandle conversation) {
    return conversations_.erase(conversation) == 1;
}

// Releases only the instance: its strings, conversations and data stay in HeldHandles until their
// own calls free them.
bool SimDde::Uninitialize(DdeHandle instance) {
    return instances_.erase(instance) == 1;
}

std::size_t SimDde::HeldHandles() const {
    return instances_.size() + strings_.size() + conversations_.size() + data_.size();
}

}  // namespace qv
