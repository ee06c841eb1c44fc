// The text formats over a UTF-8 system clipboard (see text_clipboard.h).
#include "platform/headless/text_clipboard.h"

#include <algorithm>

#include "dos/ansi_unicode.h"
#include "dos/code_page.h"

namespace qv {

namespace {

// Holds the texts set between Open and Close and hands one of them to the system at Close,
// converting code page and line ends on the way. Reads prefer the program's own texts and turn to
// the system's text only when there are none. Changing the contents needs the order Open, Empty,
// SetText, Close.
bool IsTextFormat(std::uint16_t f) {
    return f == CF_TEXT || f == CF_OEMTEXT;
}

// Lines end in CR LF here and in LF on the system's side.
std::string ToSystemLines(std::string_view text) {
    // Only a CR directly before an LF is dropped, so a lone CR survives: "a\r\nb" becomes "a\nb".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

std::string FromSystemLines(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An LF that already has its CR gets no second one: "a\nb\r\n" becomes "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

bool TextClipboard::Open(Hwnd) {
    if (open_) return false;
    open_ = true;
    // Each opening starts without the right to set text; SetText refuses until Empty is called.
    emptied_ = false;
    return true;
}

bool TextClipboard::Close() {
    if (!open_) return false;
    open_ = false;
    // Opened only for reading: the system clipboard stays untouched.
    if (!emptied_) return true;
    // The system gets the ANSI text; OEM text set alone goes as it is (its ASCII part is the
    // same in both code pages).
    std::string ansi;
    // CF_TEXT wins in whichever order the two were set, as OEM text is taken only while ansi is
    // still empty.
    for (const auto& [format, text] : set_)
        if (format == CF_TEXT || ansi.empty()) ansi = text;
    Publish(AnsiToUtf8(ToSystemLines(ansi)));
    return true;
}

bool TextClipboard::Empty() {
    if (!open_) return false;
    emptied_ = true;
    set_.clear();
    Withdraw();
    return true;
}

const std::vector<std::pair<std::uint16_t, std::string>>& TextClipboard::Own() const {
    static const std::vector<std::pair<std::uint16_t, std::string>> kNone;
    // Between Empty and Close the new texts are not yet published, so the backend is not asked.
    // Otherwise set_ counts only while the backend reports ownership; after a loss it stays filled
    // but hidden.
    const bool ours = open_ && emptied_ ? true : OwnsSystemClipboard();
    return ours ? set_ : kNone;
}

bool TextClipboard::OutsideText(std::string& ansi) const {
    std::string utf8;
    if (!SystemText(utf8) || utf8.empty()) return false;
    ansi = FromSystemLines(Utf8ToAnsi(utf8));
    return true;
}

bool TextClipboard::IsFormatAvailable(std::uint16_t format) const {
    if (!IsTextFormat(format)) return false;
    std::string ignored;
    return !Own().empty() || OutsideText(ignored);
}

std::vector<std::uint16_t> TextClipboard::AvailableFormats() const {
    std::vector<std::uint16_t> out;
    for (const auto& [f, text] : Own()) out.push_back(f);
    std::string ignored;
    if (out.empty() && !OutsideText(ignored)) return out;
    // Either format can be derived from the other, so both are offered, those set by the program
    // first: OEM text set alone gives CF_OEMTEXT, CF_TEXT.
    for (std::uint16_t f : {CF_TEXT, CF_OEMTEXT})
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    return out;
}

bool TextClipboard::GetText(std::uint16_t format, std::string& out) const {
    out.clear();
    if (!open_ || !IsTextFormat(format)) return false;
    const auto& own = Own();
    for (const auto& [f, text] : own)
        if (f == format) {
            out = text;
            return true;
        }
    std::string ansi;
    // The requested format was not found above, so the front entry is the other of the two.
    if (!own.empty())
        ansi = own.front().second;
    else if (!OutsideText(ansi))
        return false;
    out = format == CF_OEMTEXT ? AnsiToOem(ansi) : ansi;
    return true;
}

bool TextClipboard::SetText(std::uint16_t format, std::string_view text) {
    if (!open_ || !emptied_ || !IsTextFormat(format)) return false;
    // Replacing in place keeps at most one entry per format.
    for (auto& [f, held] : set_)
        if (f == format) {
            held = std::string(text);
            return true;
        }
    set_.emplace_back(format, std::string(text));
    return true;
}

}  // namespace qv
