// Reading the expectation lines of a scenario test script.
#include "scenario/expectations.h"

#include <charconv>
#include <sstream>

namespace qv::test {

namespace {

// Cuts blanks at the front, and blanks and carriage returns at the end; tabs stay. Text of blanks
// alone comes back empty, which ReadWord relies on to notice a missing value.
std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \r");
    return s.substr(a, b - a + 1);
}

// Splits "NAME rest" at the first space.
std::pair<std::string, std::string> NameAndText(const std::string& s) {
    // Just the one space at the split is dropped, so file text keeps any further blanks: "A.TXT
    // x" gives "A.TXT" and " x". Without a space the whole string is the name and the text is
    // empty.
    std::size_t sp = s.find(' ');
    if (sp == std::string::npos) return {s, {}};
    return {s.substr(0, sp), s.substr(sp + 1)};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A whole number from lo to hi, or an error.
long long Number(const std::string& text, long long lo, long long hi, std::string& error) {
    long long v = 0;
    const std::string t = Trim(text);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars takes neither leading blanks nor a plus sign and stops at the first character
    // that does not fit, so the end check is what rejects "12x". The value is returned even when
    // error is set ("300" for an exit status still yields 300), so callers must look at error
    // before using it.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || v < lo || v > hi)
        error = "'" + t + "' is not a number from " + std::to_string(lo) + " to " + std::to_string(hi);
    return v;
}

// One directive word with its value (the text after the word and one space).
void ReadWord(ScriptExpectations& e, const std::string& word, const std::string& value, std::string& error) {
    const std::string name = NameAndText(value).first;
    const std::string text = NameAndText(value).second;
    // A bare ;stdin or ;scenario is allowed because it stands for an empty line.
    if (word != "stdin" && word != "scenario" && Trim(value).empty()) {
        error = ";" + word + " needs a value";
    } else if (word == "exit") {
        e.exitStatus = static_cast<int>(Number(value, 0, 255, error));
    } else if (word == "args") {
        // Splits at white space, so one argument cannot contain a blank; several ;args lines add
        // up in order.
        std::istringstream in(value);
        for (std::string a; in >> a;) e.args.push_back(a);
    } else if (word == "option") {
        e.options.push_back(Trim(value));
    } else if (word == "setup") {
        // Only the text is unescaped. The name keeps its backslashes, so SUB\NEW.TXT is not taken
        // for an escape.
        e.setupFiles.emplace_back(name, Unescape(text, &error));
    } else if (word == "setupdir") {
        e.setupDirs.push_back(Trim(value));
    } else if (word == "setupfill") {
        e.setupFills.emplace_back(name, static_cast<std::size_t>(Number(text, 0, 1 << 20, error)));
    } else if (word == "run") {
        e.runName = Trim(value);
    } else if (word == "file") {
        e.files.emplace_back(name, Unescape(text, &error));
    } else if (word == "nofile") {
        e.noFiles.push_back(Trim(value));
    } else if (word == "scenario") {
        e.scenario += value + "\n";
    } else if (word == "stdin") {
        // The line break is added after unescaping, so ";stdin a\r" feeds the bytes a, CR, LF.
        e.input += Unescape(value, &error) + "\n";
    } else if (word == "stderr") {
        e.errorLines.push_back(Trim(value));
    } else {
        error = "unknown directive ;" + word + " (a comment has a blank after the ';')";
    }
}

void ReadDirective(ScriptExpectations& e, const std::string& body, int lineNo) {
    std::string error;
    // Must be tested before the plain ">", which would also match and would look for a fragment
    // starting with "!".
    if (body.rfind(">!", 0) == 0) {
        e.absent.push_back(Trim(body.substr(2)));
    } else if (body.rfind(">", 0) == 0) {
        e.ordered.push_back(Trim(body.substr(1)));
    } else if (!body.empty() && IsLetter(body[0])) {
        const auto [word, value] = NameAndText(body);
        ReadWord(e, word, value, error);
    }
    // At most one message per directive line, since a later error within the same line replaces an
    // earlier one.
    if (!error.empty()) e.errors.push_back("line " + std::to_string(lineNo) + ": " + error);
}

}  // namespace

// Decodes from left to right and stops at the first bad escape, returning what was decoded so far.
// error may be null; it is left untouched on success, so the caller has to start with it empty.
std::string Unescape(const std::string& text, std::string* error) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash as the very last character has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        char n = text[++i];
        switch (n) {
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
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
                // Here i is at the "x", and exactly two hex digits must follow. For \x41 they are
                // 4 and 1, giving 4 * 16 + 1 = 65, the letter A. Digits beyond the end of the text
                // count as bad ones.
                int hi = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                int lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (hi < 0 || lo < 0) {
                    if (error) *error = "bad \\x escape";
                    return out;
                }
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                if (error) *error = std::string("unknown escape \\") + n;
                return out;
        }
    }
    return out;
}

ScriptExpectations ReadExpectations(const std::string& scriptText) {
    ScriptExpectations e;
    std::istringstream in(scriptText);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts every line, not just directives, so the number in an error message is the line's
        // place in the script.
        ++lineNo;
        // getline removes only the line feed. The carriage return of a DOS line end would
        // otherwise become part of the expected file text, which is not trimmed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] != ';') continue;
        ReadDirective(e, line.substr(1), lineNo);
    }
    return e;
}

}  // namespace qv::test
