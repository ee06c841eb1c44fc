// Escaping and unescaping of quoted texts (scenario and transcript).
#include "platform/sim/quoting.h"

namespace qv {
namespace {

// Turns raw bytes into escaped text and back, so that unescaping an escaped text gives the same
// bytes. EscapeText takes its digits from kHex, in upper case; UnescapeText reads them through
// HexValue, which takes either case. Neither one adds or strips the surrounding quotes.
constexpr char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string EscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, because where char is signed a byte from 0x80 up would give a negative index
        // into kHex. Byte 0xE9 is written \xE9, from kHex[14] and kHex[9].
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

// On failure out keeps what was decoded before the bad escape, so only a true result makes it
// usable.
bool UnescapeText(std::string_view body, std::string& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\') {
            out += body[i];
            continue;
        }
        if (++i == body.size()) {
            error = "a backslash ends the text";
            return false;
        }
        switch (body[i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'x': {
                // Each position is checked before it is read: a body ending in \x4 gives lo = -1
                // and is refused.
                const int hi = i + 1 < body.size() ? HexValue(body[i + 1]) : -1;
                const int lo = i + 2 < body.size() ? HexValue(body[i + 2]) : -1;
                if (hi < 0 || lo < 0) {
                    error = "\\x needs two hexadecimal digits";
                    return false;
                }
                // \x41 gives 4 * 16 + 1 = 65, the letter A. i then stands on the last digit, and
                // the loop's own step passes it.
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                error = std::string("unknown escape \\") + body[i];
                return false;
        }
    }
    return true;
}

}  // namespace qv
