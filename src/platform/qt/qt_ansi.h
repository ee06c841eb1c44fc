// The one bridge between the program's 8-bit ANSI texts and Qt's Unicode strings, for every Qt
// face (titles, boxes, the clipboard, drawing, the editor). Each byte travels as the code point
// the codec gives it (dos/ansi_unicode.h), so a text shown and read back is the same bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qv {

// Each byte its character, line ends as they are.
QString QStringOfAnsi(std::string_view ansi);
// Each character its byte; '?' for one with no 8-bit form (a character beyond the basic plane
// is one '?').
std::string AnsiOfQString(const QString& text);

// The editor's text (CR LF between lines) to Qt's (one line break between lines): CR LF becomes a
// line break; every other byte its character.
QString AnsiToQString(std::string_view ansi);
// Line breaks (\n or the paragraph separator) become CR LF. False, with out unchanged, when a
// character has no 8-bit form or is NUL.
bool QStringToAnsi(const QString& text, std::string& out);

}  // namespace qv
