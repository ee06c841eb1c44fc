// DosReplacement: the one way a file is replaced (SETENTRY, WRITETO, COPY onto a target). The
// new bytes go to a staging file beside the target (dos_staging.h); only when every byte is
// written does it take the target's name, in one rename, so the file named holds either all of
// its old bytes or all of the new ones. A file that does not exist yet is staged, where the file
// system allows, in a file without a name, which a link names when it is complete; a small new
// copy (kNamedAtOnceMaxBytes) is made under its name at once, and removed again on any failure.
// A replaced file keeps what made it the user's file: its
// DOS attributes (hidden, system; archive is set, as by any write), its permissions and, where
// the user may set it, its owner and group. A failure at any step leaves the target as it was
// and no staging file behind.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dos/dos_error.h"
#include "dos/dos_files.h"

namespace qv {

class DosReplacement {
  public:
    explicit DosReplacement(DosFiles& dos) : dos_(dos) {}
    ~DosReplacement() { Abandon(); }
    DosReplacement(const DosReplacement&) = delete;
    DosReplacement& operator=(const DosReplacement&) = delete;

    // Checks that the DOS name target may be written (not a directory or a device, not
    // read-only, its folder exists) and opens the staging file beside it. A symbolic link is
    // followed, so the file it names is replaced.
    DosError Begin(std::string_view target);
    // As Begin, for a copy of the entry a search found; the target is resolved once for both
    // steps. When target is that very file, same is set, nothing is opened and the result is
    // DOS_OK: a file is never copied onto itself.
    DosError BeginCopyOf(const DosFindResult& source, std::string_view target, bool& same);
    // As BeginCopyOf, for the entry name (IsEntryName) of the folder held open as folder, which
    // must outlive the replacement: the target is found, staged and named relative to it. A
    // target that is itself a link is followed from there, as Begin follows one.
    DosError BeginCopyIn(const DosHeldFolder& folder, const DosFindResult& source, std::string_view name,
                         bool& same);
    // The same for a host file (the profiles of the Windows directory, which need no drive).
    DosError BeginHost(const std::string& hostPath);
    // Writes all of data, or reports the failure (a short write: the disk is full).
    DosError Write(const void* data, std::size_t count);
    // Copies the rest of the DOS file open under handle (from where it stands to its end), or
    // reports the failure; buffer (of size bytes) carries the bytes where the kernel cannot.
    // expected, when not 0, is how many bytes the rest held when the file was last looked at (a
    // search's size): a kernel copy of exactly that many is its end, and no call need say so.
    DosError CopyFrom(std::uint16_t handle, char* buffer, std::size_t size, std::uint64_t expected = 0);
    // Puts the new file in the target's place. An existing target is flushed to disk first, so
    // a crash cannot leave an empty file where the old one was.
    DosError Commit();
    // Drops the staging file; the target is untouched. Nothing happens when none is open.
    void Abandon();
    // Runs after the new bytes are safely in the staging file, before the rename; returning
    // false stops the replacement there (tests interrupt a write with it).
    void SetBeforeRename(std::function<bool()> hook) { beforeRename_ = std::move(hook); }
    // The host's reason (an errno) for the last failure a call reported; 0 when it had none.
    int FailureErrno() const { return failureErrno_; }

  private:
    DosError BeginResolved(const DosFiles::Resolved& r);
    DosError Failed(int err);
    DosError FindHeldEntry(const DosHeldFolder& folder, std::string_view name, std::string& entry,
                           struct stat& st, bool& exists);
    DosError BeginThroughLink(const DosHeldFolder& folder, const DosFindResult& source,
                              const std::string& entry, bool& same);
    DosError StageExisting(HeldDirRef dir, const std::string& hostDir, const std::string& name);
    bool IsSource(const DosFindResult& source, const struct stat& target) const;
    // The folder the names are relative to (dirFd_, else the current one) and a name of it as
    // the calls take it (bare when the folder is held, else joined to hostDir_).
    int At() const;
    std::string Where(const std::string& name) const;
    DosError Stage(const std::string& hostTarget);
    DosError StageNew(const std::string& hostDir, const std::string& name);
    DosError OpenStaging();
    DosError CreateNamed();
    DosError CloseCreated();
    void RemoveCreated();
    bool CarryOver();
    bool ReadyToName(int& saved);
    DosError LinkUnnamed();
    DosError RenameNamed();

    DosFiles& dos_;
    std::function<bool()> beforeRename_;
    int fd_ = -1;
    int dirFd_ = -1;           // that folder held open, or -1: names go by path
    HeldDirRef heldDir_;       // what holds dirFd_ open when the replacement itself does
    std::string hostDir_;      // the folder of the file replaced (links followed)
    std::string targetName_;   // its name there
    std::string stagingName_;  // empty when no named staging file exists (none, or one without a name)
    bool targetExists_ = false;
    bool namedAtOnce_ = false;  // a new target is to be made under its name (a small copy)
    bool created_ = false;      // such a target has been made, and is not yet complete
    int failureErrno_ = 0;
    struct stat old_ {};
};

// Replaces (or creates) the host file hostPath with bytes through a DosReplacement.
// failureErrno, when given, receives the host's reason for a failure (0 when it had none).
DosError ReplaceHostFile(DosFiles& dos, const std::string& hostPath, std::string_view bytes,
                         const std::function<bool()>& beforeRename = {}, int* failureErrno = nullptr);

// Replaces (or creates) the file at path, a host path outside every drive (a relative one from the
// program's current directory), through a layer of its own; false with the reason in error.
bool ReplaceFileOutsideDrives(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace qv
