// Clipboard: the text formats of the system clipboard. Open before use, close after; setting a
// text needs the clipboard open and emptied first (Empty makes this program its owner).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/text.h"
#include "platform/window_types.h"

namespace qv {

enum : std::uint16_t {
    CF_TEXT = 1,
    CF_OEMTEXT = 7,
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // False when the clipboard is open already.
    virtual bool Open(Hwnd owner) = 0;
    virtual bool Close() = 0;
    // Removes every format; the clipboard must be open.
    virtual bool Empty() = 0;
    virtual bool IsFormatAvailable(std::uint16_t format) const = 0;
    // The formats held, in the order they were set.
    virtual std::vector<std::uint16_t> AvailableFormats() const = 0;
    // The whole text of a text format; false when it is not held or the clipboard is not open.
    virtual bool GetText(std::uint16_t format, std::string& out) const = 0;
    // Sets a text format; the clipboard must be open. Only CF_TEXT and CF_OEMTEXT are accepted.
    virtual bool SetText(std::uint16_t format, std::string_view text) = 0;
};

}  // namespace qv
