// The entries of profile files read so far, each file's kept while its identity (device, inode,
// size, modification and change times to the nanosecond) is what it was when it was read, so a
// run that reads many entries reads and parses the file once. Whoever writes a file forgets it.
// File times move in clock ticks of a few milliseconds, so a file changed within the tick in
// which it was read could keep its identity: a file is trusted only once it was read at least
// kSettleNs after its last change, and read afresh until then.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

// Opens the profile at hostPath for reading (a file inside a drive through the drive's walk, so
// a folder swapped for a link cannot lead the read outside): a descriptor, or -1 with errno set.
using ProfileOpener = std::function<int(const std::string& hostPath)>;

// Reads a whole profile file into bytes: only a regular file of at most kMaxProfileFileBytes.
// False (bytes emptied) when it cannot be read; *missing (when given) tells a missing file, and
// *status (when given) gets the open file's status.
bool ReadProfileFile(const ProfileOpener& open, const std::string& hostPath, std::string& bytes,
                     bool* missing = nullptr, struct stat* status = nullptr);

class ProfileCache {
  public:
    explicit ProfileCache(ProfileOpener open) : open_(std::move(open)) {}

    // What a read of the file gives: false when it cannot be read (missing, not a regular file,
    // too large), else *value is the entry, or nothing when the section or key is missing.
    bool Lookup(const std::string& hostPath, std::string_view section, std::string_view key,
                std::optional<std::string>& value);
    void Forget(const std::string& hostPath) { files_.erase(hostPath); }

  private:
    struct Identity {
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        timespec mtime{};
        timespec ctime{};
        bool operator==(const Identity& o) const;
    };
    // Each section's entries by upper-case name: the first section of a name, the first entry
    // of a key in it, as a lookup in the text finds them.
    using Section = std::unordered_map<std::string, std::string>;
    static constexpr long long kSettleNs = 50'000'000;
    struct File {
        Identity identity;
        bool settled = false;  // read kSettleNs or more after its last change
        std::unordered_map<std::string, Section> sections;
    };
    static Identity IdentityOf(const struct stat& st);
    File* Current(const std::string& hostPath);

    ProfileOpener open_;
    std::unordered_map<std::string, File> files_;
};

}  // namespace qv
