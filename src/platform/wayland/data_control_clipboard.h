// DataControlClipboard: the compositor's clipboard through zwlr_data_control_v1, in the two text
// formats (text_clipboard.h). Data control needs no window of this program to have the focus (a
// plain Wayland client may set the clipboard only while one of its windows has the keyboard).
// What a script sets is served from the program's event loop while the program runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/text_clipboard.h"

struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

namespace qv {

class WaylandClient;

class DataControlClipboard final : public TextClipboard {
  public:
    // nullptr, with the reason, when the compositor has no data control.
    static std::unique_ptr<DataControlClipboard> Create(WaylandClient& client, std::string& error);
    ~DataControlClipboard() override;

    // --- called by the protocol listeners ---
    void OnOffer(zwlr_data_control_offer_v1* offer);
    void OnOfferType(zwlr_data_control_offer_v1* offer, const char* mimeType);
    void OnSelection(zwlr_data_control_offer_v1* offer);
    void OnPrimarySelection(zwlr_data_control_offer_v1* offer);
    void OnSend(const char* mimeType, int fd);
    void OnCancelled(zwlr_data_control_source_v1* source);

    // For typing by pasting: serves utf8 as the clipboard, empties it, reads its text, and counts
    // the times another client asked for what this one serves.
    void Serve(const std::string& utf8) { Publish(utf8); }
    void Clear() { Withdraw(); }
    bool Text(std::string& utf8) const { return SystemText(utf8); }
    std::uint64_t Sends() const { return sends_; }

  protected:
    void Publish(const std::string& utf8) override;
    void Withdraw() override;
    bool OwnsSystemClipboard() const override { return source_ != nullptr; }
    bool SystemText(std::string& utf8) const override;

  private:
    explicit DataControlClipboard(WaylandClient& client) : client_(client) {}
    void DropSource();

    WaylandClient& client_;
    zwlr_data_control_device_v1* device_ = nullptr;
    zwlr_data_control_offer_v1* selection_ = nullptr;  // what the clipboard holds now
    std::string selectionType_;                        // its text type; empty: it holds no text
    std::vector<std::pair<zwlr_data_control_offer_v1*, std::string>>
        offers_;                                     // offers and their best text type
    zwlr_data_control_source_v1* source_ = nullptr;  // ours, while the clipboard is ours
    std::string served_;                             // what our source gives
    std::uint64_t sends_ = 0;
};

}  // namespace qv
