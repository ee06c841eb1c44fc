// DOS name parsing and case-insensitive entry lookup (see dos_path.h).
#include "dos/dos_path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "dos/ansi_case.h"
#include "dos/dos_host_name.h"

namespace qv {
namespace {

// Turns script path text into parts, applies them to a directory held as parts, and finds the host
// entry a single name stands for. No function here keeps state between calls. The parsing and
// joining work on text alone; FindEntryNoCase and CanonicalHostPath also ask the file system, so
// their answers hold only for that moment.
bool IsDosSeparator(char c) {
    return c == '\\' || c == '/';
}

// lstat looks at the entry itself, so a link that leads nowhere still counts as existing.
bool EntryExists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// The "/" fallback keeps the result absolute, which CanonicalHostPath relies on when it skips the
// first character.
std::string ProcessCwd() {
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf) == nullptr) return "/";
    return buf;
}

}  // namespace

DosName ParseDosName(std::string_view text) {
    DosName name;
    if (text.size() >= 2 && text[1] == ':' &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) {
        name.drive = AnsiUpperChar(text[0]);
        text.remove_prefix(2);
    }
    name.absolute = !text.empty() && IsDosSeparator(text[0]);
    std::size_t start = 0;
    // With `\a\\b` (size 5), start goes 0, 1, 3, 4, 6: only "a" and "b" are kept.
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsDosSeparator(text[end])) ++end;
        if (end > start) name.parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return name;
}

// From {"A"}, the parts "..", "..", "B" give {"B"}.
void ApplyDosParts(std::vector<std::string>& dir, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        if (part == ".") continue;
        if (part == "..") {
            if (!dir.empty()) dir.pop_back();
            continue;
        }
        dir.push_back(part);
    }
}

// The exact spelling costs one lstat; only a miss reads the folder. The name must not view into
// found, which is overwritten while later entries are still compared with it.
bool FindEntryNoCase(const std::string& hostDir, std::string_view name, std::string& found) {
    const std::string host = HostNameOfScript(name);
    if (EntryExists(JoinHostPath(hostDir, host))) {
        found = host;
        return true;
    }
    DIR* dir = opendir(hostDir.c_str());
    if (dir == nullptr) return false;
    bool any = false;
    std::string seen;
    while (const dirent* entry = readdir(dir)) {
        std::string_view candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        if (!ScriptNameOfHost(candidate, seen) || !AnsiEqualIgnoringCase(seen, name)) continue;
        // Taking the least name makes the answer independent of readdir's order: of "readme" and
        // "Readme", the latter wins.
        if (!any || candidate < found) found.assign(candidate);
        any = true;
    }
    closedir(dir);
    return any;
}

std::string JoinHostPath(const std::string& hostDir, std::string_view name) {
    std::string path;
    JoinHostPathInto(hostDir, name, path);
    return path;
}

// Neither hostDir nor name may refer to path's own buffer, because it is cleared first.
void JoinHostPathInto(const std::string& hostDir, std::string_view name, std::string& path) {
    path.clear();
    path.reserve(hostDir.size() + 1 + name.size());  // one allocation at most, not one per piece
    path.append(hostDir);
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(name);
}

std::string CanonicalHostPath(const std::string& path) {
    std::string absolute = (!path.empty() && path[0] == '/') ? path : JoinHostPath(ProcessCwd(), path);
    if (char* real = realpath(absolute.c_str(), nullptr)) {
        std::string result = real;
        std::free(real);
        return result;
    }
    // When realpath fails, ".." just drops the part before it and links stay unresolved: "/a/../b"
    // becomes "/b".
    std::vector<std::string> parts;
    std::size_t start = 1;
    while (start <= absolute.size()) {
        std::size_t end = absolute.find('/', start);
        if (end == std::string::npos) end = absolute.size();
        std::string part = absolute.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) result += "/" + part;
    return result.empty() ? "/" : result;
}

// `C:\foo` gives 2, "C:foo" gives 1.
std::size_t LastDosSeparator(std::string_view text) {
    std::size_t pos = text.find_last_of("\\/");
    if (pos != std::string_view::npos) return pos;
    if (text.size() >= 2 && text[1] == ':') return 1;
    return std::string_view::npos;
}

}  // namespace qv
