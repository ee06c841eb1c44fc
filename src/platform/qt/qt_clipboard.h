// QtClipboard: the X CLIPBOARD selection through Qt, in the two text formats (text_clipboard.h).
// The selection is served by this program's Qt event loop, so it lasts while the program runs;
// Qt starts at the clipboard's first use (qt_on_demand.h).
#pragma once

#include "platform/headless/text_clipboard.h"

namespace qv {

class QtClipboard final : public TextClipboard {
  protected:
    void Publish(const std::string& utf8) override;
    void Withdraw() override;
    bool OwnsSystemClipboard() const override;
    bool SystemText(std::string& utf8) const override;
};

}  // namespace qv
