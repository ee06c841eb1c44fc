// ANSI texts and Qt strings (see qt_ansi.h).
#include "platform/qt/qt_ansi.h"

#include "dos/ansi_unicode.h"

namespace qv {

QString QStringOfAnsi(std::string_view ansi) {
    QString out;
    out.reserve(static_cast<qsizetype>(ansi.size()));
    // Every code point of an ANSI byte is in the basic plane: one QChar each.
    for (char c : ansi) out += QChar(static_cast<char16_t>(AnsiToCodePoint(static_cast<unsigned char>(c))));
    return out;
}

std::string AnsiOfQString(const QString& text) {
    return Utf8ToAnsi(text.toStdString());
}

QString AnsiToQString(std::string_view ansi) {
    QString out;
    out.reserve(static_cast<qsizetype>(ansi.size()));
    for (std::size_t start = 0;;) {
        const std::size_t end = ansi.find("\r\n", start);
        out += QStringOfAnsi(ansi.substr(start, end - start));  // to the end when none is left
        if (end == std::string_view::npos) return out;
        out += QChar('\n');
        start = end + 2;
    }
}

bool QStringToAnsi(const QString& text, std::string& out) {
    std::string ansi;
    ansi.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (c == QChar('\n') || c == QChar::ParagraphSeparator) {
            ansi += "\r\n";
            continue;
        }
        unsigned char byte = 0;
        if (c.isNull() || !UnicodeToAnsi(c.unicode(), byte)) return false;
        ansi += static_cast<char>(byte);
    }
    out = std::move(ansi);
    return true;
}

}  // namespace qv
