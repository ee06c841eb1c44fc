// QtClipboard: the X CLIPBOARD selection through Qt, in the two text formats. The X side holds
// UTF-8 with lines ending in LF; CF_TEXT is that text in ANSI with CR LF, CF_OEMTEXT its OEM form.
// The selection is served by this program's Qt event loop, so it lasts while the program runs. While this program owns the
// selection, the formats it set are given back exactly as they were set.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/clipboard.h"

namespace qv {

class QtClipboard final : public Clipboard {
  public:
    bool Open(Hwnd owner) override;
    bool Close() override;
    bool Empty() override;
    bool IsFormatAvailable(std::uint16_t format) const override;
    std::vector<std::uint16_t> AvailableFormats() const override;
    bool GetText(std::uint16_t format, std::string& out) const override;
    bool SetText(std::uint16_t format, std::string_view text) override;

  private:
    // The formats this program set, while the selection is still its own; empty otherwise.
    const std::vector<std::pair<std::uint16_t, std::string>>& Own() const;
    bool OutsideText(std::string& ansi) const;

    bool open_ = false;
    bool emptied_ = false;
    std::vector<std::pair<std::uint16_t, std::string>> set_;
};

}  // namespace qv
