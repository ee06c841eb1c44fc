// The simulated clipboard: text formats held by the desktop (shared with the simulated programs).
// Setting one text format makes the other available too, through the ANSI/OEM conversion the
// application supplies (by default the text is taken unchanged). Changes go to the transcript.
#pragma once

#include <functional>
#include <string>

#include "platform/clipboard.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

class SimClipboard final : public Clipboard {
  public:
    using Converter = std::function<std::string(std::string_view)>;
    explicit SimClipboard(SimDesktop& desktop, Converter ansiToOem = {}, Converter oemToAnsi = {});

    bool Open(Hwnd owner) override;
    bool Close() override;
    bool Empty() override;
    bool IsFormatAvailable(std::uint16_t format) const override;
    std::vector<std::uint16_t> AvailableFormats() const override;
    bool GetText(std::uint16_t format, std::string& out) const override;
    bool SetText(std::uint16_t format, std::string_view text) override;

  private:
    const std::string* Held(std::uint16_t format) const;
    SimDesktop& desktop_;
    Converter ansiToOem_;
    Converter oemToAnsi_;
    bool emptied_ = false;  // Empty was called since Open: this program may set data
};

}  // namespace qv
