// Writing a quoted string of the script language (see script_quote.h).
#include "core/script_quote.h"

namespace qv {

std::string QuoteScriptString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

}  // namespace qv
