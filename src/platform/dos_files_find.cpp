// DosFiles: directory searches with DOS wildcards and the attribute filter.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "platform/dos_files.h"
#include "platform/dos_host_name.h"
#include "platform/dos_path.h"
#include "platform/dos_staging.h"
#include "platform/dos_wildcard.h"

namespace qv {
namespace {

// The DOS date and time of a modification time; before 1980 (DOS's epoch) reads as 1980-01-01.
void ConvertDosDateTime(std::time_t when, std::uint16_t& date, std::uint16_t& time) {
    std::tm tm {};
    if (localtime_r(&when, &tm) == nullptr || tm.tm_year < 80) {
        date = (1 << 5) | 1;
        time = 0;
        return;
    }
    int year = std::min(tm.tm_year - 80, 127);
    date = static_cast<std::uint16_t>((year << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    time = static_cast<std::uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
}

// As ConvertDosDateTime, remembering the last second converted: the files of a search were
// mostly written in a few seconds, and the local time of one second does not change in a run.
void DosDateTime(std::time_t when, std::uint16_t& date, std::uint16_t& time) {
    thread_local std::time_t lastWhen = 0;
    thread_local std::uint16_t lastDate = 0, lastTime = 0;
    thread_local bool any = false;
    if (!any || when != lastWhen) {
        ConvertDosDateTime(when, lastDate, lastTime);
        lastWhen = when;
        any = true;
    }
    date = lastDate;
    time = lastTime;
}

constexpr std::uint8_t kFilteredBits = kAttrHidden | kAttrSystem | kAttrDirectory;

// A name a search may give a script: one that cannot be a DOS name would become a path when
// joined to a directory (`x\..\..\KEEP.TXT`), and a staging file is no file of the user's.
bool Listable(std::string_view name) {
    if (name == "." || name == ".." || IsStagingName(name)) return false;
    for (const char c : name)  // a plain loop: find_first_of would call memchr for each character
        if (c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

}  // namespace

DosError DosFiles::FindFirst(std::string_view pattern, std::uint8_t mask, DosFindState& state,
                             DosFindResult& found) const {
    state = DosFindState{};
    std::size_t sep = LastDosSeparator(pattern);
    std::string_view dirPart = sep == std::string_view::npos ? std::string_view() : pattern.substr(0, sep + 1);
    std::string_view namePart = sep == std::string_view::npos ? pattern : pattern.substr(sep + 1);
    // "C:" alone is that drive's current directory; a "." part keeps a resolvable name.
    std::string dirName = dirPart.empty() ? "." : std::string(dirPart) + ".";
    Resolved dir;
    DosError err = Resolve(dirName, dir);
    if (err != DOS_OK) return err;
    struct stat st {};
    if (!dir.exists || stat(dir.hostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return DOS_PATH_NOT_FOUND;
    DIR* handle = opendir(dir.hostPath.c_str());
    if (handle == nullptr) return DOS_PATH_NOT_FOUND;
    std::string seen;
    while (const dirent* entry = readdir(handle)) {
        std::string_view name = entry->d_name;
        if (Listable(name) && !namePart.empty() && ScriptNameOfHost(name, seen) && DosNameMatches(namePart, seen))
            state.AddName(seen);
    }
    closedir(handle);
    // The names lie in one text: no string apiece to make, move and free.
    std::sort(state.names_.begin(), state.names_.end(),
              [&state](const DosFindState::NameSpan& a, const DosFindState::NameSpan& b) {
                  return state.NameAt(a) < state.NameAt(b);
              });
    state.drive_ = dir.drive;
    state.hostDir_ = dir.hostPath;
    state.mask_ = mask;
    return FindNext(state, found);
}

DosError DosFiles::FindNext(DosFindState& state, DosFindResult& found) const {
    while (state.next_ < state.names_.size()) {
        const std::string_view name = state.NameAt(state.names_[state.next_++]);
        std::string& path = state.path_;
        JoinHostPathInto(state.hostDir_, HostNameOfScript(name, state.hostName_), path);
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) continue;  // gone since the search started
        if (S_ISLNK(st.st_mode) && (!LinkInsideDrive(state.drive_, path) || stat(path.c_str(), &st) != 0)) continue;
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
        std::uint8_t attributes = attributes_.Get(path, name, st);
        if ((attributes & kFilteredBits & ~state.mask_) != 0) continue;
        found.name = name;
        found.size = st.st_size > std::numeric_limits<std::uint32_t>::max()
                         ? std::numeric_limits<std::uint32_t>::max()
                         : static_cast<std::uint32_t>(st.st_size);
        found.attributes = attributes;
        found.drive = state.drive_;
        found.hostDir = state.hostDir_;
        DosDateTime(st.st_mtime, found.date, found.time);
        return DOS_OK;
    }
    state.names_.clear();
    state.text_.clear();
    state.next_ = 0;
    return DOS_NO_MORE_FILES;
}

}  // namespace qv
