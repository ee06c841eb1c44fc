// The simulated clipboard.
#include "platform/sim/sim_clipboard.h"

namespace qv {
namespace {

// Implements a clipboard whose contents and open state live in the desktop's ClipboardContents,
// while the converters and emptied_ belong to this object. A writer calls Open, Empty, SetText and
// Close in that order; a reader needs Open before GetText, but may ask about formats while the
// clipboard is closed. Text is stored only under the format it was set in and is converted when it
// is read.
std::string Unchanged(std::string_view s) {
    return std::string(s);
}

std::string_view FormatName(std::uint16_t format) {
    return format == CF_OEMTEXT ? "CF_OEMTEXT" : "CF_TEXT";
}

}  // namespace

SimClipboard::SimClipboard(SimDesktop& desktop, Converter ansiToOem, Converter oemToAnsi)
    : desktop_(desktop),
      ansiToOem_(ansiToOem ? std::move(ansiToOem) : Converter(Unchanged)),
      oemToAnsi_(oemToAnsi ? std::move(oemToAnsi) : Converter(Unchanged)) {}

bool SimClipboard::Open(Hwnd owner) {
    ClipboardContents& c = desktop_.ClipboardData();
    // An open clipboard refuses a second Open, even from the same owner.
    if (c.open) return false;
    c.open = true;
    c.openedBy = owner;
    // An Empty from an earlier opening must not count: SetText needs a new one after each Open.
    emptied_ = false;
    return true;
}

bool SimClipboard::Close() {
    ClipboardContents& c = desktop_.ClipboardData();
    if (!c.open) return false;
    c.open = false;
    c.openedBy = 0;
    return true;
}

bool SimClipboard::Empty() {
    ClipboardContents& c = desktop_.ClipboardData();
    if (!c.open) return false;
    // Set even when nothing was held, because SetText depends on it; the transcript line is
    // written only when formats were really removed.
    emptied_ = true;
    if (!c.formats.empty()) {
        c.formats.clear();
        desktop_.Record(desktop_.Line("clipboard").Flag("empty"));
    }
    return true;
}

// The result points into the desktop's format list, so use it before Empty or SetText changes that
// list.
const std::string* SimClipboard::Held(std::uint16_t format) const {
    for (const auto& [f, text] : desktop_.ClipboardData().formats)
        if (f == format) return &text;
    return nullptr;
}

bool SimClipboard::IsFormatAvailable(std::uint16_t format) const {
    if (format != CF_TEXT && format != CF_OEMTEXT) return Held(format) != nullptr;
    return Held(CF_TEXT) != nullptr || Held(CF_OEMTEXT) != nullptr;  // each text format gives the other
}

std::vector<std::uint16_t> SimClipboard::AvailableFormats() const {
    std::vector<std::uint16_t> out;
    for (const auto& [f, text] : desktop_.ClipboardData().formats) out.push_back(f);
    // The convertible format follows the stored ones: with only CF_OEMTEXT held, the list is
    // CF_OEMTEXT, CF_TEXT.
    if (Held(CF_TEXT) && !Held(CF_OEMTEXT)) out.push_back(CF_OEMTEXT);
    if (Held(CF_OEMTEXT) && !Held(CF_TEXT)) out.push_back(CF_TEXT);
    return out;
}

bool SimClipboard::GetText(std::uint16_t format, std::string& out) const {
    out.clear();
    if (!desktop_.ClipboardData().open || (format != CF_TEXT && format != CF_OEMTEXT)) return false;
    // Stored text wins over conversion, so a program that set both formats reads each back
    // exactly.
    if (const std::string* own = Held(format)) {
        out = *own;
        return true;
    }
    const std::uint16_t other = format == CF_TEXT ? CF_OEMTEXT : CF_TEXT;
    const std::string* text = Held(other);
    if (text == nullptr) return false;
    out = format == CF_TEXT ? oemToAnsi_(*text) : ansiToOem_(*text);
    return true;
}

bool SimClipboard::SetText(std::uint16_t format, std::string_view text) {
    ClipboardContents& c = desktop_.ClipboardData();
    if (!c.open || !emptied_ || (format != CF_TEXT && format != CF_OEMTEXT)) return false;
    bool replaced = false;
    // Replacing in place keeps one entry per format and the order in which formats were first set.
    for (auto& [f, held] : c.formats)
        if (f == format) {
            held = std::string(text);
            replaced = true;
        }
    if (!replaced) c.formats.push_back({format, std::string(text)});
    desktop_.Record(desktop_.Line("clipboard").Word("format", FormatName(format)).Quoted("text", text));
    return true;
}

}  // namespace qv
