// The recently used scripts in the system profile (see recent_files.h).
#include "shell/recent_files.h"

#include <algorithm>
#include <cstdio>

#include "dos/ansi_case.h"
#include "dos/profiles.h"
#include "shell/editor_limits.h"

namespace qv {

namespace {

constexpr std::string_view kSection = "Quorvale";

std::string KeyOf(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

bool SamePath(std::string_view a, std::string_view b) {
    return AnsiEqualIgnoringCase(a, b);
}

}  // namespace

std::vector<std::string> RecentFiles::List() const {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i) {
        std::string path = profiles_.GetProfileString(kSection, KeyOf(i), "").str();
        bool listed =
            std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return SamePath(p, path); });
        if (!path.empty() && !listed) paths.push_back(path);
    }
    return paths;
}

bool RecentFiles::Add(std::string_view path) {
    std::vector<std::string> paths = List();
    std::erase_if(paths, [&](const std::string& p) { return SamePath(p, path); });
    paths.insert(paths.begin(), std::string(path));
    if (paths.size() > kMaxRecentFiles) paths.resize(kMaxRecentFiles);
    return Store(paths);
}

bool RecentFiles::Remove(std::string_view path) {
    std::vector<std::string> paths = List();
    std::erase_if(paths, [&](const std::string& p) { return SamePath(p, path); });
    return Store(paths);
}

bool RecentFiles::Store(const std::vector<std::string>& paths) {
    // Only the entries that change are written. A profile that cannot be written leaves the list
    // as it was; the editor works on without it, and the first such failure is said.
    bool stored = true;
    for (std::size_t i = 0; i < kMaxRecentFiles && stored; ++i) {
        const std::string value = i < paths.size() ? paths[i] : std::string();
        if (profiles_.GetProfileString(kSection, KeyOf(i), "").str() != value)
            stored = profiles_.WriteProfileString(kSection, KeyOf(i), value);
    }
    if (!stored && !reported_) {
        reported_ = true;
        std::fputs("quorvale: the list of recent scripts cannot be written to WIN.INI; it stays as it was\n",
                   stderr);
    }
    return stored;
}

}  // namespace qv
