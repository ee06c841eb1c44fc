// TextClipboard: the two text formats over a system clipboard that holds UTF-8 with lines ending
// in LF: CF_TEXT is that text in ANSI with CR LF, CF_OEMTEXT its OEM form. While this program
// owns the clipboard, the formats it set are given back exactly as they were set. A backend says
// how the system clipboard is set, cleared and read.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/clipboard.h"

namespace qv {

class TextClipboard : public Clipboard {
  public:
    bool Open(Hwnd owner) override;
    bool Close() override;
    bool Empty() override;
    bool IsFormatAvailable(std::uint16_t format) const override;
    std::vector<std::uint16_t> AvailableFormats() const override;
    bool GetText(std::uint16_t format, std::string& out) const override;
    bool SetText(std::uint16_t format, std::string_view text) override;

  protected:
    // Makes this program the system clipboard's owner, serving utf8 (lines ending in LF).
    virtual void Publish(const std::string& utf8) = 0;
    // Empties the system clipboard.
    virtual void Withdraw() = 0;
    // True while what this program published is still the system clipboard's.
    virtual bool OwnsSystemClipboard() const = 0;
    // The system clipboard's text; false when it holds none.
    virtual bool SystemText(std::string& utf8) const = 0;

  private:
    // The formats this program set, while the clipboard is still its own; empty otherwise.
    const std::vector<std::pair<std::uint16_t, std::string>>& Own() const;
    bool OutsideText(std::string& ansi) const;

    bool open_ = false;
    bool emptied_ = false;
    std::vector<std::pair<std::uint16_t, std::string>> set_;
};

}  // namespace qv
