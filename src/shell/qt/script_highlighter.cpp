// Colouring the script's lines (see script_highlighter.h). The control holds only characters with
// an 8-bit form, one byte each, so a span's byte offsets are its character positions.
#include "shell/qt/script_highlighter.h"

#include "platform/qt/qt_ansi.h"
#include "shell/script_colouring.h"

namespace qv {

namespace {

// How each kind of span looks.
struct Look {
    ScriptColour colour;
    QRgb rgb;
    bool bold;
    bool italic;
};
constexpr Look kLooks[] = {
    {ScriptColour::Command, qRgb(0, 0, 160), true, false},
    {ScriptColour::Keyword, qRgb(128, 0, 128), false, false},
    {ScriptColour::IntVariable, qRgb(0, 110, 110), false, false},
    {ScriptColour::LongVariable, qRgb(0, 90, 160), false, false},
    {ScriptColour::StringVariable, qRgb(150, 80, 0), false, false},
    {ScriptColour::HandleVariable, qRgb(160, 0, 60), false, false},
    {ScriptColour::String, qRgb(160, 0, 0), false, false},
    {ScriptColour::Comment, qRgb(0, 128, 0), false, true},
    {ScriptColour::Label, qRgb(128, 64, 0), true, false},
};

QTextCharFormat FormatOf(ScriptColour colour) {
    QTextCharFormat f;
    for (const Look& look : kLooks) {
        if (look.colour != colour) continue;
        f.setForeground(QColor(look.rgb));
        if (look.bold) f.setFontWeight(QFont::Bold);
        f.setFontItalic(look.italic);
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
