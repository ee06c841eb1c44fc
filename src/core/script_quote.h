// A text written as the script language's quoted string: between double quotes, with "" for
// each quote inside. For programs that write scripts (the recorder, the editor's window picker).
#pragma once

#include <string>
#include <string_view>

namespace qv {

std::string QuoteScriptString(std::string_view text);

}  // namespace qv
