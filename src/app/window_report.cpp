// The --windows listing's two forms (see window_report.h).
#include "app/window_report.h"

#include <cstdio>

#include "core/script_quote.h"
#include "dos/ansi_unicode.h"

namespace qv {

namespace {

// Formats a window list for output, as one line of text per window or as a JSON array. Both forms
// take ANSI titles and class names and give UTF-8: QuotedForScript uses the script's quoting for
// the text form, JsonString uses JSON escapes.
std::string JsonString(std::string_view ansi) {
    std::string out = "\"";
    for (const char c : AnsiToUtf8(ansi)) {
        // Bytes of a multi-byte UTF-8 character are 0x80 and above; as a signed char they would be
        // negative and pass for control characters below.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

// Control characters become '?', so a line break in a title cannot split the window's line. The
// quoting is done on the ANSI text, before the conversion.
std::string QuotedForScript(std::string_view ansi) {
    std::string shown(ansi);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return AnsiToUtf8(QuoteScriptString(shown));
}

std::string WindowsText(const std::vector<ListedWindow>& windows) {
    std::string text;
    for (const ListedWindow& w : windows) {
        char handle[16];
        // At least four digits: handle 26 is shown as 0x001A.
        std::snprintf(handle, sizeof handle, "0x%04X", w.handle);
        text += std::string(handle) + " " + QuotedForScript(w.title.view()) +
                " class=" + QuotedForScript(w.className.view()) +
                " pid=" + (w.pid != 0 ? std::to_string(w.pid) : std::string("-")) +
                " x=" + std::to_string(w.rect.left) + " y=" + std::to_string(w.rect.top) +
                " width=" + std::to_string(w.rect.Width()) + " height=" + std::to_string(w.rect.Height()) +
                " " + std::string(StateWord(w.state)) + (w.active ? " active" : "") + "\n";
    }
    return text;
}

std::string WindowsJson(const std::vector<ListedWindow>& windows) {
    std::string json = "[";
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const ListedWindow& w = windows[i];
        // The separator goes before each object but the first, so no comma trails the last one.
        json += i == 0 ? "\n  {" : ",\n  {";
        json += "\"handle\": " + std::to_string(w.handle) + ", \"title\": " + JsonString(w.title.view()) +
                ", \"class\": " + JsonString(w.className.view()) +
                ", \"pid\": " + (w.pid != 0 ? std::to_string(w.pid) : std::string("null")) +
                ", \"x\": " + std::to_string(w.rect.left) + ", \"y\": " + std::to_string(w.rect.top) +
                ", \"width\": " + std::to_string(w.rect.Width()) +
                ", \"height\": " + std::to_string(w.rect.Height()) + ", \"state\": \"" +
                std::string(StateWord(w.state)) + "\", \"active\": " + (w.active ? "true" : "false") + "}";
    }
    // An empty list gives "[]" on one line; otherwise the bracket closes on its own line.
    return json + (windows.empty() ? "]\n" : "\n]\n");
}

}  // namespace qv
