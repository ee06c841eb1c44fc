// INI text lookups and in-place edits (see ini_text.h).
#include "dos/ini_text.h"

#include <vector>

#include "dos/ansi_case.h"
#include "dos/dos_path.h"

namespace qv {
namespace {

struct Line {
    std::size_t start = 0;  // first byte
    std::size_t end = 0;    // end of the content, before its CR LF, LF or lone CR
    std::size_t next = 0;   // first byte of the next line
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t brk = text.find_first_of("\r\n", pos);
        Line line{pos, brk == std::string_view::npos ? text.size() : brk, 0};
        line.next = brk == std::string_view::npos ? text.size() : brk + 1;
        if (brk != std::string_view::npos && text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n')
            ++line.next;
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The section name of a header line, or nothing for another line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// The key of an entry line, or nothing for another line; *valueStart gets the offset within the
// line where the value begins (after the '=' and its blanks).
std::optional<std::string_view> KeyOf(std::string_view line, std::size_t* valueStart = nullptr) {
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    if (valueStart != nullptr) {
        std::size_t v = eq + 1;
        while (v < line.size() && IsBlank(line[v])) ++v;
        *valueStart = v;
    }
    return Trim(line.substr(0, eq));
}

std::string_view LineText(std::string_view text, const Line& line) {
    return text.substr(line.start, line.end - line.start);
}

// Index of the header of the first section called name, or lines.size().
std::size_t FindSection(std::string_view text, const std::vector<Line>& lines, std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto section = SectionOf(LineText(text, lines[i]));
        if (section && AnsiEqualIgnoringCase(*section, name)) return i;
    }
    return lines.size();
}

std::string LineEndOf(std::string_view text) {
    std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) return "\r\n";
    return (lf > 0 && text[lf - 1] == '\r') ? "\r\n" : "\n";
}

std::string Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace

std::optional<std::string> IniLookup(std::string_view content, std::string_view section, std::string_view key) {
    std::vector<Line> lines = SplitLines(content);
    section = Trim(section);
    key = Trim(key);
    for (std::size_t i = FindSection(content, lines, section) + 1; i < lines.size(); ++i) {
        std::string_view line = LineText(content, lines[i]);
        if (SectionOf(line)) break;
        std::size_t valueStart = 0;
        auto found = KeyOf(line, &valueStart);
        if (found && AnsiEqualIgnoringCase(*found, key)) return Unquoted(Trim(line.substr(valueStart)));
    }
    return std::nullopt;
}

std::string IniUpperName(std::string_view name) {
    std::string upper(Trim(name));
    for (char& c : upper) c = AnsiUpperChar(c);
    return upper;
}

IniEntries IniEntriesOf(std::string_view content) {
    IniEntries entries;
    IniSection* current = nullptr;  // null before the first header and in a repeated section
    for (const Line& l : SplitLines(content)) {
        std::string_view line = LineText(content, l);
        if (auto section = SectionOf(line)) {
            auto [it, added] = entries.try_emplace(IniUpperName(*section));
            current = added ? &it->second : nullptr;
            continue;
        }
        std::size_t valueStart = 0;
        auto key = KeyOf(line, &valueStart);
        if (current && key) current->try_emplace(IniUpperName(*key), Unquoted(Trim(line.substr(valueStart))));
    }
    return entries;
}

bool IniEntryWritable(std::string_view section, std::string_view key, std::string_view value) {
    auto hasBreak = [](std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; };
    if (hasBreak(section) || hasBreak(key) || hasBreak(value)) return false;
    section = Trim(section);
    key = Trim(key);
    if (section.empty() || section.find(']') != section.npos) return false;
    if (key.empty() || key.find('=') != key.npos || key.front() == '[' || key.front() == ';') return false;
    return true;
}

std::string IniWithEntry(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view value) {
    std::vector<Line> lines = SplitLines(content);
    std::string eol = LineEndOf(content);
    std::string out(content);
    std::size_t header = FindSection(content, lines, Trim(section));
    if (header == lines.size()) {
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += eol;
        if (!out.empty() && !Trim(LineText(content, lines.back())).empty()) out += eol;
        out += "[" + std::string(Trim(section)) + "]" + eol + std::string(Trim(key)) + "=" + std::string(value) + eol;
        return out;
    }
    std::size_t lastFilled = header;
    for (std::size_t i = header + 1; i < lines.size(); ++i) {
        std::string_view line = LineText(content, lines[i]);
        if (SectionOf(line)) break;
        if (!Trim(line).empty()) lastFilled = i;
        std::size_t valueStart = 0;
        auto found = KeyOf(line, &valueStart);
        if (found && AnsiEqualIgnoringCase(*found, Trim(key))) {
            out.replace(lines[i].start + valueStart, lines[i].end - lines[i].start - valueStart, value);
            return out;
        }
    }
    const Line& after = lines[lastFilled];
    std::string entry = std::string(Trim(key)) + "=" + std::string(value) + eol;
    if (after.next == after.end) entry = eol + entry.substr(0, entry.size() - eol.size());  // last line had no end
    out.insert(after.next, entry);
    return out;
}

}  // namespace qv
