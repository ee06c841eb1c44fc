// Cached directory listings for case-insensitive lookups (see dos_listing.h).
#include "dos/dos_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

#include "dos/ansi_case.h"
#include "dos/dos_host_name.h"
#include "dos/dos_limits.h"

namespace qv {
namespace {

void Fold(std::string& name) {
    for (char& c : name) c = AnsiUpperChar(c);
}

std::string Folded(std::string_view name) {
    std::string folded(name);
    Fold(folded);
    return folded;
}

// The key a host name is found by: its script name, folded; false for a name scripts cannot see.
bool KeyOfHost(std::string_view hostName, std::string& key) {
    if (!ScriptNameOfHost(hostName, key)) return false;
    Fold(key);
    return true;
}

bool Expired(std::chrono::steady_clock::time_point readAt) {
    return std::chrono::steady_clock::now() - readAt > std::chrono::milliseconds(kListingMaxAgeMs);
}

// The folder's entries, from the folder held open as dirFd when there is one, else by path.
DIR* OpenEntries(const std::string& hostDir, int dirFd) {
    if (dirFd < 0) return opendir(hostDir.c_str());
    const int fd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (dir == nullptr && fd >= 0) close(fd);
    return dir;
}

}  // namespace

bool DosListingCache::StampOf(const struct stat& st, Stamp& stamp) {
    if (!S_ISDIR(st.st_mode)) return false;
    stamp = Stamp{st.st_dev, st.st_ino,
                  static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    return true;
}

bool DosListingCache::StampOf(const std::string& hostDir, int dirFd, Stamp& stamp) {
    struct stat st {};
    return (dirFd >= 0 ? fstat(dirFd, &st) : stat(hostDir.c_str(), &st)) == 0 && StampOf(st, stamp);
}

DosListingCache::Listing* DosListingCache::Current(const std::string& hostDir, int dirFd,
                                                   const struct stat* dirStat) {
    auto it = listings_.find(hostDir);
    Stamp now;
    if (dirStat != nullptr ? !StampOf(*dirStat, now) : !StampOf(hostDir, dirFd, now)) {
        if (it != listings_.end()) listings_.erase(it);
        return nullptr;
    }
    if (it != listings_.end() && it->second.stamp == now && !Expired(it->second.readAt)) return &it->second;
    return Read(hostDir, dirFd);
}

DosListingCache::Listing* DosListingCache::Read(const std::string& hostDir, int dirFd) {
    Listing listing;
    // The stamp is taken before the entries, so a change made while they are read shows as a
    // newer modification time at the next lookup.
    if (!StampOf(hostDir, dirFd, listing.stamp)) return nullptr;
    DIR* dir = OpenEntries(hostDir, dirFd);
    if (dir == nullptr) return nullptr;
    while (const dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        std::string key;
        if (name == "." || name == ".." || !KeyOfHost(name, key)) continue;
        listing.byFolded.emplace(std::move(key), name);
    }
    closedir(dir);
    listing.readAt = std::chrono::steady_clock::now();
    if (listings_.size() >= kMaxCachedListings && listings_.find(hostDir) == listings_.end())
        listings_.clear();
    return &(listings_[hostDir] = std::move(listing));
}

bool DosListingCache::FindNoCase(int dirFd, const std::string& hostDir, std::string_view scriptName,
                                 std::string& found, const struct stat* dirStat) {
    return Lookup(Current(hostDir, dirFd, dirStat), scriptName, found);
}

bool DosListingCache::FindNoCaseIn(int dirFd, const std::string& hostDir, std::string_view scriptName,
                                   std::string& found, bool& listed) {
    Listing* listing = Current(hostDir, dirFd, nullptr);
    listed = listing != nullptr;
    return Lookup(listing, scriptName, found);
}

bool DosListingCache::Lookup(Listing* listing, std::string_view scriptName, std::string& found) const {
    if (listing == nullptr) return false;
    const auto [first, last] = listing->byFolded.equal_range(Folded(scriptName));
    if (first == last) return false;
    // Of several spellings, the first in byte order: the same answer whatever order they came in.
    auto least = first;
    for (auto it = first; it != last; ++it)
        if (it->second < least->second) least = it;
    found = least->second;
    return true;
}

// After a write of our own the directory's time stamp moved; the listing, updated in place,
// is as current as before the write. A listing of another folder than the one written (its path
// now names another) is dropped, never given the written one's stamp.
void DosListingCache::Restamp(const std::string& hostDir, int dirFd) {
    auto it = listings_.find(hostDir);
    if (it == listings_.end()) return;
    Stamp now;
    const Stamp& was = it->second.stamp;
    if (Expired(it->second.readAt) || !StampOf(hostDir, dirFd, now) || now.dev != was.dev ||
        now.ino != was.ino)
        listings_.erase(it);
    else
        it->second.stamp = now;
}

void DosListingCache::Add(const std::string& hostDir, std::string_view name) {
    auto it = listings_.find(hostDir);
    std::string key;
    if (it == listings_.end() || !KeyOfHost(name, key)) return;
    auto& byFolded = it->second.byFolded;
    const auto [first, last] = byFolded.equal_range(key);
    if (std::find_if(first, last, [name](const auto& entry) { return entry.second == name; }) == last)
        byFolded.emplace(std::move(key), name);
}

void DosListingCache::Remove(const std::string& hostDir, std::string_view name) {
    auto it = listings_.find(hostDir);
    std::string key;
    if (it == listings_.end() || !KeyOfHost(name, key)) return;
    auto& byFolded = it->second.byFolded;
    auto [first, last] = byFolded.equal_range(key);
    while (first != last) first = first->second == name ? byFolded.erase(first) : std::next(first);
}

void DosListingCache::Added(const std::string& hostDir, std::string_view name, int dirFd) {
    Add(hostDir, name);
    Restamp(hostDir, dirFd);
}

void DosListingCache::Moved(const std::string& fromDir, std::string_view fromName, const std::string& toDir,
                            std::string_view toName, int dirFd) {
    Remove(fromDir, fromName);
    Add(toDir, toName);
    Restamp(fromDir, toDir == fromDir ? dirFd : -1);
    if (toDir != fromDir) Restamp(toDir);
}

void DosListingCache::Removed(const std::string& hostDir, std::string_view name, int dirFd) {
    Remove(hostDir, name);
    Restamp(hostDir, dirFd);
}

}  // namespace qv
