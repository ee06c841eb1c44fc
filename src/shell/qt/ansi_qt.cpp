// Converting the editor's text (see ansi_qt.h).
#include "shell/qt/ansi_qt.h"

#include "platform/ansi_unicode.h"

namespace qv {

// Converts text one character at a time in both directions, leaving the character mapping to the
// platform functions and handling line breaks here.
QString AnsiToQString(std::string_view ansi) {
    QString out;
    out.reserve(static_cast<qsizetype>(ansi.size()));
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        auto byte = static_cast<unsigned char>(ansi[i]);
        if (byte == '\r' && i + 1 < ansi.size() && ansi[i + 1] == '\n') {
            out += QChar('\n');
            ++i;
            continue;
        }
        char32_t code = AnsiToUnicode(byte);
        // A zero from the mapping keeps the byte's own value.
        out += QChar(static_cast<char16_t>(code == 0 ? byte : code));
    }
    return out;
}

bool QStringToAnsi(const QString& text, std::string& out) {
    // Collected in a local string, so a failure halfway leaves out untouched.
    std::string ansi;
    ansi.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (c == QChar('\n') || c == QChar::ParagraphSeparator) {
            ansi += "\r\n";
            continue;
        }
        unsigned char byte = 0;
        // NUL is refused before the mapping is asked.
        if (c.isNull() || !UnicodeToAnsi(c.unicode(), byte)) return false;
        ansi += static_cast<char>(byte);
    }
    out = std::move(ansi);
    return true;
}

}  // namespace qv
