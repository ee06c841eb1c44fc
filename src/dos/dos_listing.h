// DosListingCache: directory listings kept for case-insensitive name lookups, so that resolving
// a name that does not exist yet (each new file of a COPY) costs one lookup instead of a read of
// the whole directory. A listing is trusted while its directory's identity and modification time
// are unchanged and it is younger than kListingMaxAgeMs; the layer's own writes update it in place.
// A folder held open (dos_held_folder.h) is looked at and read through its descriptor, so its
// listing is of that folder even once another takes its path.
// Entries are found by their script names (dos_host_name.h) and given as host names; a host name
// that scripts cannot see is not in the listing.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

class DosListingCache {
  public:
    // The host name of the entry of hostDir whose script name equals scriptName without regard to
    // case; of several, the first in byte order. False when there is none. The folder is read
    // through dirFd, the folder held open. dirStat, when given, is its status just taken (on the
    // way to the name), which tells as well as a new look whether the listing is current.
    bool FindNoCase(int dirFd, const std::string& hostDir, std::string_view scriptName, std::string& found,
                    const struct stat* dirStat = nullptr);
    // As FindNoCase, for the folder hostDir held open as dirFd; listed says whether a current
    // listing answered (false: the folder could not be looked at or read, which tells nothing).
    bool FindNoCaseIn(int dirFd, const std::string& hostDir, std::string_view scriptName, std::string& found,
                      bool& listed);
    // The layer itself made or removed the entry name (a host name) of hostDir; dirFd, when not
    // -1, is that folder held open.
    void Added(const std::string& hostDir, std::string_view name, int dirFd = -1);
    void Removed(const std::string& hostDir, std::string_view name, int dirFd = -1);
    // The layer itself renamed fromName of fromDir to toName of toDir; dirFd as for Added, for
    // a rename within one folder.
    void Moved(const std::string& fromDir, std::string_view fromName, const std::string& toDir,
               std::string_view toName, int dirFd = -1);

  private:
    struct Stamp {
        dev_t dev = 0;
        ino_t ino = 0;
        std::int64_t mtimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Listing {
        Stamp stamp;
        std::chrono::steady_clock::time_point readAt;
        // Folded script name to host name, one entry a name: one allocation for each name added.
        std::unordered_multimap<std::string, std::string> byFolded;
    };

    static bool StampOf(const std::string& hostDir, int dirFd, Stamp& stamp);
    static bool StampOf(const struct stat& st, Stamp& stamp);
    Listing* Current(const std::string& hostDir, int dirFd, const struct stat* dirStat);
    Listing* Read(const std::string& hostDir, int dirFd);
    bool Lookup(Listing* listing, std::string_view scriptName, std::string& found) const;
    void Restamp(const std::string& hostDir, int dirFd = -1);
    void Add(const std::string& hostDir, std::string_view name);
    void Remove(const std::string& hostDir, std::string_view name);

    std::unordered_map<std::string, Listing> listings_;
};

}  // namespace qv
