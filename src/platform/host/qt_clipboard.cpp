// The X clipboard through Qt (see qt_clipboard.h).
#include "platform/host/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/code_page.h"
#include "platform/host/qt_ansi.h"

namespace qv {

namespace {

bool IsTextFormat(std::uint16_t f) {
    return f == CF_TEXT || f == CF_OEMTEXT;
}

// Lines end in CR LF here and in LF on the X side.
std::string ToXLines(std::string_view text) {
    std::string out;
    // Drops a CR only when an LF follows, so a lone CR survives: "a\r\nb" becomes "a\nb".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

std::string FromXLines(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An LF that already has its CR is left alone, so text that arrives with CR LF does not
        // get a second CR.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

// Opening does not nest: a second Open fails until Close. Resetting emptied_ means that each
// session must call Empty before SetText works.
bool QtClipboard::Open(Hwnd) {
    if (open_) return false;
    open_ = true;
    emptied_ = false;
    return true;
}

bool QtClipboard::Close() {
    if (!open_) return false;
    open_ = false;
    if (!emptied_) return true;
    // The X side gets the ANSI text; OEM text set alone goes as it is (its ASCII part is the
    // same in both code pages).
    std::string ansi;
    for (const auto& [format, text] : set_)
        if (format == CF_TEXT || ansi.empty()) ansi = text;
    QGuiApplication::clipboard()->setText(QStringOfAnsi(ToXLines(ansi)),
                                          QClipboard::Clipboard);
    return true;
}

bool QtClipboard::Empty() {
    if (!open_) return false;
    emptied_ = true;
    set_.clear();
    // The selection is cleared at once, while new text is held in set_ and reaches the X side only
    // in Close.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    return true;
}

const std::vector<std::pair<std::uint16_t, std::string>>& QtClipboard::Own() const {
    static const std::vector<std::pair<std::uint16_t, std::string>> kNone;
    // Between Empty and Close the new texts are not yet on the X side, so ownership there says
    // nothing about them and set_ counts as ours. Otherwise set_ is valid only until another
    // program takes the selection. kNone is static because a reference to it is returned.
    const bool ours = open_ && emptied_ ? true : QGuiApplication::clipboard()->ownsClipboard();
    return ours ? set_ : kNone;
}

bool QtClipboard::OutsideText(std::string& ansi) const {
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty()) return false;
    ansi = FromXLines(AnsiOfQString(text));
    return true;
}

bool QtClipboard::IsFormatAvailable(std::uint16_t format) const {
    if (!IsTextFormat(format)) return false;
    std::string ignored;
    return !Own().empty() || OutsideText(ignored);
}

std::vector<std::uint16_t> QtClipboard::AvailableFormats() const {
    std::vector<std::uint16_t> out;
    for (const auto& [f, text] : Own()) out.push_back(f);
    std::string ignored;
    if (out.empty() && !OutsideText(ignored)) return out;
    // Either text format can be had from the other, so both are offered once there is any text.
    // The formats set here come first, in the order they were set: OEM text alone gives
    // CF_OEMTEXT, then CF_TEXT.
    for (std::uint16_t f : {CF_TEXT, CF_OEMTEXT})
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    return out;
}

bool QtClipboard::GetText(std::uint16_t format, std::string& out) const {
    out.clear();
    if (!open_ || !IsTextFormat(format)) return false;
    const auto& own = Own();
    for (const auto& [f, text] : own)
        if (f == format) {
            out = text;
            return true;
        }
    std::string ansi;
    // Reached only when the requested format was not set itself. SetText keeps one entry per
    // format, so the front entry is then the other text format.
    if (!own.empty())
        ansi = own.front().second;
    else if (!OutsideText(ansi))
        return false;
    out = format == CF_OEMTEXT ? AnsiToOem(ansi) : ansi;
    return true;
}

bool QtClipboard::SetText(std::uint16_t format, std::string_view text) {
    // Requiring Empty first keeps new text from being mixed with formats left in set_ by an
    // earlier session.
    if (!open_ || !emptied_ || !IsTextFormat(format)) return false;
    // Setting a format again replaces its text in place, which keeps one entry per format and the
    // original order.
    for (auto& [f, held] : set_)
        if (f == format) {
            held = std::string(text);
            return true;
        }
    set_.emplace_back(format, std::string(text));
    return true;
}

}  // namespace qv
