// The editor's text between the script's 8-bit ANSI bytes (CR LF between lines) and Qt's Unicode
// strings (one paragraph separator between lines). Every byte but NUL survives the round trip.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qv {

// CR LF becomes a line break; every other byte its Unicode character.
QString AnsiToQString(std::string_view ansi);
// Line breaks (\n or the paragraph separator) become CR LF. False, with out unchanged, when a
// character has no 8-bit form.
bool QStringToAnsi(const QString& text, std::string& out);

}  // namespace qv
