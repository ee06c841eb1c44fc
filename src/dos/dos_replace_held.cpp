// DosReplacement::BeginCopyIn: a copy's target found and staged relative to a folder held open
// for the whole command (dos_held_folder.h), with the same checks and errors as by its full name.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "dos/dos_errno.h"
#include "dos/dos_files.h"
#include "dos/dos_held_folder.h"
#include "dos/dos_host_name.h"
#include "dos/dos_limits.h"
#include "dos/dos_replace.h"

namespace qv {

DosError DosReplacement::BeginCopyIn(const DosHeldFolder& folder, const DosFindResult& source,
                                     std::string_view name, bool& same) {
    Abandon();
    namedAtOnce_ = source.size <= kNamedAtOnceMaxBytes;
    same = false;
    if (!folder.held() || !IsEntryName(name)) return DOS_PATH_NOT_FOUND;
    std::string entry;
    struct stat st {};
    bool exists = false;
    if (DosError e = FindHeldEntry(folder, name, entry, st, exists); e != DOS_OK) return e;
    if (exists && S_ISLNK(st.st_mode)) return BeginThroughLink(folder, source, entry, same);
    same = exists && IsSource(source, st);
    if (same) return DOS_OK;
    dirFd_ = folder.fd();
    if (!exists) return StageNew(folder.hostDir(), entry);
    hostDir_ = folder.hostDir();
    targetName_ = entry;
    targetExists_ = true;
    old_ = st;
    // Only a regular file the user may write is replaced; read-only is refused even for root.
    if (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;
    dos_.WritingFolder(hostDir_, dirFd_);
    return OpenStaging();
}

// The entry of the held folder that name stands for: its exact spelling, else the spelling on
// disk that the folder's listing knows; exists is false (entry the spelling to create) for none.
// A current listing without the name answers for the exact spelling too (scripts can see every
// spelling they can write, so the listing holds it), which spares a new file's lookup; an entry
// made by that spelling since then is never replaced, as the new file's link refuses it.
DosError DosReplacement::FindHeldEntry(const DosHeldFolder& folder, std::string_view name, std::string& entry,
                                       struct stat& st, bool& exists) {
    entry = HostNameOfScript(name);
    std::string other;
    bool listed = false;
    const bool known = dos_.listings_.FindNoCaseIn(folder.fd(), folder.hostDir(), name, other, listed);
    exists = false;
    if (listed && !known) return DOS_OK;
    if (fstatat(folder.fd(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        exists = true;
        return DOS_OK;
    }
    const int exactError = errno;
    if (known && fstatat(folder.fd(), other.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        entry = std::move(other);
        exists = true;
        return DOS_OK;
    }
    return exactError == ENOENT ? DOS_OK : Failed(exactError);
}

// A target that is a link: the file it leads to is replaced, beside that file, as long as the
// link stays inside the drive. It is followed from the held folder, never by the folder's path.
DosError DosReplacement::BeginThroughLink(const DosHeldFolder& folder, const DosFindResult& source,
                                          const std::string& entry, bool& same) {
    HeldChain chain = folder.chain();
    std::string end;
    struct stat st {};
    if (DosError e = dos_.FollowLink(folder.drive(), chain, entry, end, st); e != DOS_OK) return e;
    same = IsSource(source, st);
    if (same) return DOS_OK;
    return StageExisting(chain.back(), HostPathOfFolder(chain.back()->fd()), end);
}

bool DosReplacement::IsSource(const DosFindResult& source, const struct stat& target) const {
    DosFiles::Resolved found;
    if (dos_.ResolveFound(source, found) != DOS_OK) return false;
    return found.st.st_dev == target.st_dev && found.st.st_ino == target.st_ino;
}

}  // namespace qv
