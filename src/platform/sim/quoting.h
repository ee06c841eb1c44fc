// The quoted-text escapes shared by the scenario and transcript formats: inside the quotes
// \n is a line feed, \r a carriage return, \t a tab, \" a quote, \\ a backslash, and \xHH any
// other byte. Written texts escape every byte outside printable ASCII, so transcripts are ASCII.
#pragma once

#include <string>
#include <string_view>

namespace qv {

std::string EscapeText(std::string_view text);
// The text between quotes, unescaped; false with a reason for a malformed escape.
bool UnescapeText(std::string_view body, std::string& out, std::string& error);

}  // namespace qv
