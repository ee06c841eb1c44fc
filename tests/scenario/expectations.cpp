// Reading the expectation lines of a scenario test script.
#include "scenario/expectations.h"

#include <sstream>

namespace qv::test {

namespace {

std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \r");
    return s.substr(a, b - a + 1);
}

// Splits "NAME rest" at the first space.
std::pair<std::string, std::string> NameAndText(const std::string& s) {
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

void ReadDirective(ScriptExpectations& e, const std::string& body, int lineNo) {
    auto starts = [&](const char* word) {
        std::string w = word;
        return body.compare(0, w.size(), w) == 0 && (body.size() == w.size() || body[w.size()] == ' ');
    };
    auto rest = [&](const char* word) { return body.size() > std::string(word).size() ? body.substr(std::string(word).size() + 1) : std::string(); };
    std::string error;
    if (body.rfind(">!", 0) == 0) {
        e.absent.push_back(Trim(body.substr(2)));
    } else if (body.rfind(">", 0) == 0) {
        e.ordered.push_back(Trim(body.substr(1)));
    } else if (starts("exit")) {
        e.exitStatus = std::stoi(rest("exit"));
    } else if (starts("args")) {
        std::istringstream in(rest("args"));
        for (std::string a; in >> a;) e.args.push_back(a);
    } else if (starts("option")) {
        e.options.push_back(Trim(rest("option")));
    } else if (starts("setup")) {
        auto [name, text] = NameAndText(rest("setup"));
        e.setupFiles.emplace_back(name, Unescape(text, &error));
    } else if (starts("setupdir")) {
        e.setupDirs.push_back(Trim(rest("setupdir")));
    } else if (starts("setupfill")) {
        auto [name, bytes] = NameAndText(rest("setupfill"));
        e.setupFills.emplace_back(name, static_cast<std::size_t>(std::stoul(bytes)));
    } else if (starts("run")) {
        e.runName = Trim(rest("run"));
    } else if (starts("file")) {
        auto [name, text] = NameAndText(rest("file"));
        e.files.emplace_back(name, Unescape(text, &error));
    } else if (starts("nofile")) {
        e.noFiles.push_back(Trim(rest("nofile")));
    } else if (starts("scenario")) {
        e.scenario += rest("scenario") + "\n";
    }
    if (!error.empty()) e.errors.push_back("line " + std::to_string(lineNo) + ": " + error);
}

}  // namespace

std::string Unescape(const std::string& text, std::string* error) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        char n = text[++i];
        switch (n) {
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'x': {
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
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] != ';') continue;
        ReadDirective(e, line.substr(1), lineNo);
    }
    return e;
}

}  // namespace qv::test
