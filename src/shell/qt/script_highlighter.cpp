// Colouring the script's lines (see script_highlighter.h). The control holds only characters with
// an 8-bit form, one byte each, so a span's byte offsets are its character positions.
#include "shell/qt/script_highlighter.h"

#include "shell/qt/ansi_qt.h"
#include "shell/script_colouring.h"

namespace qv {

namespace {

QTextCharFormat FormatOf(ScriptColour colour) {
    QTextCharFormat f;
    switch (colour) {
        case ScriptColour::Command:
            f.setForeground(QColor(0, 0, 160));
            f.setFontWeight(QFont::Bold);
            break;
        case ScriptColour::Keyword:
            f.setForeground(QColor(128, 0, 128));
            break;
        case ScriptColour::IntVariable:
            f.setForeground(QColor(0, 110, 110));
            break;
        case ScriptColour::LongVariable:
            f.setForeground(QColor(0, 90, 160));
            break;
        case ScriptColour::StringVariable:
            f.setForeground(QColor(150, 80, 0));
            break;
        case ScriptColour::HandleVariable:
            f.setForeground(QColor(160, 0, 60));
            break;
        case ScriptColour::String:
            f.setForeground(QColor(160, 0, 0));
            break;
        case ScriptColour::Comment:
            f.setForeground(QColor(0, 128, 0));
            f.setFontItalic(true);
            break;
        case ScriptColour::Label:
            f.setForeground(QColor(128, 64, 0));
            f.setFontWeight(QFont::Bold);
            break;
    }
    return f;
}

}  // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void ScriptHighlighter::highlightBlock(const QString& text) {
    std::string ansi;
    if (!QStringToAnsi(text, ansi)) return;
    for (const ColourSpan& span : ColourLine(ansi))
        setFormat(static_cast<int>(span.start), static_cast<int>(span.length), FormatOf(span.colour));
}

}  // namespace qv
