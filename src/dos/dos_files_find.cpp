// DosFiles: directory searches with DOS wildcards and the attribute filter.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "dos/dos_files.h"
#include "dos/dos_host_name.h"
#include "dos/dos_path.h"
#include "dos/dos_staging.h"
#include "dos/dos_wildcard.h"

namespace qv {
namespace {

// The DOS date and time of a modification time; before 1980 (DOS's epoch) reads as 1980-01-01.
void ConvertDosDateTime(std::time_t when, std::uint16_t& date, std::uint16_t& time) {
    std::tm tm{};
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
    std::string_view dirPart =
        sep == std::string_view::npos ? std::string_view() : pattern.substr(0, sep + 1);
    std::string_view namePart = sep == std::string_view::npos ? pattern : pattern.substr(sep + 1);
    // "C:" alone is that drive's current directory; a "." part keeps a resolvable name.
    std::string dirName = dirPart.empty() ? "." : std::string(dirPart) + ".";
    Resolved dir;
    DosError err = Resolve(dirName, dir);
    if (err != DOS_OK) return err;
    if (StepInto(dir) != DOS_OK) return DOS_PATH_NOT_FOUND;
    // The folder is listed, and its entries looked at, through the descriptor the walk holds.
    const int listFd = openat(dir.ParentFd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* handle = listFd < 0 ? nullptr : fdopendir(listFd);
    if (handle == nullptr) {
        if (listFd >= 0) close(listFd);
        return DOS_PATH_NOT_FOUND;
    }
    std::string seen;
    while (const dirent* entry = readdir(handle)) {
        std::string_view name = entry->d_name;
        if (Listable(name) && !namePart.empty() && ScriptNameOfHost(name, seen) &&
            DosNameMatches(namePart, seen))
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
    state.folder_ = std::make_shared<const HeldChain>(std::move(dir.chain));
    state.mask_ = mask;
    return FindNext(state, found);
}

// The attributes of the entry state.hostName_ of the searched folder, whose own status is st: a
// link is followed inside the drive (st becomes its end's status), and only files and folders
// count. False for an entry a search passes over.
bool DosFiles::EntryAttributes(DosFindState& state, struct stat& st, std::string_view name,
                               std::uint8_t& attributes) const {
    HeldChain chain;
    std::string end = state.hostName_;
    int dirFd = state.folder_->back()->fd();
    if (S_ISLNK(st.st_mode)) {
        chain = *state.folder_;
        if (FollowLink(state.drive_, chain, state.hostName_, end, st) != DOS_OK) return false;
        dirFd = chain.back()->fd();
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return false;
    // Attributes are read by a path: one of the entry held, which nothing can swap for a link.
    const int entry = OpenEntryPath(dirFd, end);
    if (entry < 0) return false;
    struct stat held {};
    const bool same = fstat(entry, &held) == 0 && held.st_ino == st.st_ino && held.st_dev == st.st_dev;
    if (same) attributes = attributes_.Get(PathOfDescriptor(entry), name, st);
    close(entry);
    return same;
}

DosError DosFiles::FindNext(DosFindState& state, DosFindResult& found) const {
    while (state.next_ < state.names_.size()) {
        const std::string_view name = state.NameAt(state.names_[state.next_++]);
        const std::string_view host = HostNameOfScript(name, state.hostName_);
        if (host.data() != state.hostName_.data()) state.hostName_.assign(host);  // the calls need its end
        struct stat st {};
        const int dirFd = state.folder_->back()->fd();
        if (fstatat(dirFd, state.hostName_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone since
        std::uint8_t attributes = 0;
        if (!EntryAttributes(state, st, name, attributes)) continue;
        if ((attributes & kFilteredBits & ~state.mask_) != 0) continue;
        found.name = name;
        found.size = st.st_size > std::numeric_limits<std::uint32_t>::max()
                         ? std::numeric_limits<std::uint32_t>::max()
                         : static_cast<std::uint32_t>(st.st_size);
        found.attributes = attributes;
        found.drive = state.drive_;
        found.hostDir = state.hostDir_;
        found.folder = state.folder_;
        DosDateTime(st.st_mtime, found.date, found.time);
        return DOS_OK;
    }
    state.names_.clear();
    state.text_.clear();
    state.next_ = 0;
    return DOS_NO_MORE_FILES;
}

}  // namespace qv
