// The profile files read so far, by their identity (see profile_cache.h).
#include "dos/profile_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "dos/dos_limits.h"
#include "dos/ini_text.h"

namespace qv {

bool ReadProfileFile(const ProfileOpener& open, const std::string& hostPath, std::string& bytes,
                     bool* missing, struct stat* status) {
    bytes.clear();
    if (missing != nullptr) *missing = false;
    const int fd = open(hostPath);
    if (fd < 0) {
        if (missing != nullptr) *missing = errno == ENOENT;
        return false;
    }
    struct stat st {};
    bool ok =
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= static_cast<off_t>(kMaxProfileFileBytes);
    if (ok) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buf, static_cast<std::size_t>(n));
        ok = bytes.size() <= kMaxProfileFileBytes;  // it grew while being read
    }
    ::close(fd);
    if (!ok) bytes.clear();
    if (status != nullptr) *status = st;
    return ok;
}

namespace {

long long NanosecondsOf(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

}  // namespace

bool ProfileCache::Identity::operator==(const Identity& o) const {
    return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
           ctime.tv_nsec == o.ctime.tv_nsec;
}

ProfileCache::Identity ProfileCache::IdentityOf(const struct stat& st) {
    return Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// The file's entries as it is now: kept ones while its identity holds, else read afresh; null
// when it cannot be read.
ProfileCache::File* ProfileCache::Current(const std::string& hostPath) {
    struct stat st {};
    auto kept = files_.find(hostPath);
    if (kept != files_.end()) {
        const File& file = kept->second;
        if (file.settled && ::stat(hostPath.c_str(), &st) == 0 && IdentityOf(st) == file.identity)
            return &kept->second;
        files_.erase(kept);
    }
    timespec readAt{};
    clock_gettime(CLOCK_REALTIME, &readAt);
    std::string content;
    if (!ReadProfileFile(open_, hostPath, content, nullptr, &st)) return nullptr;
    // The identity is the open file's, taken before its bytes were read: a change while reading
    // gives the file another identity, and the next look reads it again.
    File& file = files_[hostPath];
    file.identity = IdentityOf(st);
    file.settled =
        NanosecondsOf(readAt) - std::max(NanosecondsOf(st.st_mtim), NanosecondsOf(st.st_ctim)) >= kSettleNs;
    file.sections = IniEntriesOf(content);
    return &file;
}

bool ProfileCache::Lookup(const std::string& hostPath, std::string_view section, std::string_view key,
                          std::optional<std::string>& value) {
    value.reset();
    const File* file = Current(hostPath);
    if (!file) return false;
    const auto s = file->sections.find(IniUpperName(section));
    if (s == file->sections.end()) return true;
    const auto k = s->second.find(IniUpperName(key));
    if (k != s->second.end()) value = k->second;
    return true;
}

}  // namespace qv
