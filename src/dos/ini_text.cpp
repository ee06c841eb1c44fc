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

// The line that begins at pos (pos < text.size()): it ends at the first CR or LF, and a CR LF
// counts as one break. A byte loop: each line is a few bytes, too short for a search call.
Line LineAt(std::string_view text, std::size_t pos) {
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t brk = pos;
    while (brk < n && p[brk] != '\r' && p[brk] != '\n') ++brk;
    Line line{pos, brk, brk};
    if (brk < n) line.next = (p[brk] == '\r' && brk + 1 < n && p[brk + 1] == '\n') ? brk + 2 : brk + 1;
    return line;
}

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t pos = 0; pos < text.size(); pos = lines.back().next) lines.push_back(LineAt(text, pos));
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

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

std::optional<std::string> IniLookup(std::string_view content, std::string_view section,
                                     std::string_view key) {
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
    auto hasBreak = [](std::string_view s) {
        return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos;
    };
    if (hasBreak(section) || hasBreak(key) || hasBreak(value)) return false;
    section = Trim(section);
    key = Trim(key);
    if (section.empty() || section.find(']') != section.npos) return false;
    if (key.empty() || key.find('=') != key.npos || key.front() == '[' || key.front() == ';') return false;
    return true;
}

std::string IniWithEntry(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view value) {
    std::string out;
    IniWithEntry(content, section, key, value, out);
    return out;
}

void IniWithEntry(std::string_view content, std::string_view section, std::string_view key,
                  std::string_view value, std::string& out) {
    // One walk over the lines, without a list of them: to the first header of the section,
    // then through its lines to the key's entry or past the section's last filled line.
    const std::string eol = LineEndOf(content);
    section = Trim(section);
    key = Trim(key);
    out.clear();
    std::size_t pos = 0;
    Line last{};  // the last line walked
    bool found = false;
    while (pos < content.size() && !found) {
        last = LineAt(content, pos);
        pos = last.next;
        const auto header = SectionOf(LineText(content, last));
        found = header && AnsiEqualIgnoringCase(*header, section);
    }
    if (!found) {
        out.reserve(content.size() + section.size() + key.size() + value.size() + 4 + 3 * eol.size());
        out.assign(content);
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += eol;
        if (!out.empty() && !Trim(LineText(content, last)).empty()) out += eol;
        out.append("[").append(section).append("]").append(eol).append(key).append("=").append(value).append(
            eol);
        return;
    }
    Line lastFilled = last;  // the header
    while (pos < content.size()) {
        const Line l = LineAt(content, pos);
        pos = l.next;
        const std::string_view line = LineText(content, l);
        if (SectionOf(line)) break;
        if (!Trim(line).empty()) lastFilled = l;
        std::size_t valueStart = 0;
        const auto entryKey = KeyOf(line, &valueStart);
        if (entryKey && AnsiEqualIgnoringCase(*entryKey, key)) {
            const std::size_t at = l.start + valueStart;
            out.reserve(content.size() - (l.end - at) + value.size());
            out.assign(content.substr(0, at)).append(value).append(content.substr(l.end));
            return;
        }
    }
    // The new entry after the section's last filled line; after a last line with no break, a
    // break before the entry instead of after it.
    const bool unended = lastFilled.next == lastFilled.end;
    out.reserve(content.size() + key.size() + value.size() + 1 + eol.size());
    out.assign(content.substr(0, lastFilled.next));
    if (unended) out.append(eol);
    out.append(key).append("=").append(value);
    if (!unended) out.append(eol);
    out.append(content.substr(lastFilled.next));
}

}  // namespace qv
