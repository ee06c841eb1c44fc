// DosFiles: the DOS file services over real folders, one implementation for every backend.
//
// Drives: each letter may be mapped to a host folder; by default C: is the file system's root
// and its current directory is the process's. A letter that is not mapped, or whose folder does
// not exist, is an invalid drive (DOS_INVALID_DRIVE, 15). Each drive keeps its own current
// directory; one drive is current.
//
// Names: `\` and `/` both separate; "X:" names a drive; a name without a root starts at that
// drive's current directory; ".." goes up but never above the drive's folder. A drive's folder is
// a boundary: a symbolic link that leads outside it (or nowhere) is refused with
// DOS_ACCESS_DENIED, unless SetFollowLinks allows it. An existing entry whose name differs only
// in case is that entry (found through cached listings, dos_listing.h); a new entry takes the
// spelling it is given. Names cross between the script's 8-bit form and the host's UTF-8 in one
// place (dos_host_name.h): a host name scripts cannot spell is out of their reach.
// Full paths ("C:\DOCS\A.TXT") carry the spelling stored on disk for the parts that exist (the
// host file system keeps case, so upper-casing them would lose it) and the given spelling for a
// last part that does not exist.
//
// Searches return entries in byte order of their names (the host's directory order is not
// stable), without "." and "..", and never anything but files and directories. They pass over
// names that cannot be DOS names (holding `\` or `:`), staging files (dos_staging.h) and links
// that lead outside the drive. A command acts on what a search found through the *Found
// operations, which take the entry itself and never parse its name again.
//
// Every operation returns DOS_OK or a DOS error code (dos_error.h). Sizes over 4 GiB read as
// 0xFFFFFFFF in search results. Paths may be longer than 255 characters; a caller that keeps
// them in a Text must check.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dos/dos_attributes.h"
#include "dos/dos_beneath.h"
#include "dos/dos_error.h"
#include "dos/dos_held_folder.h"
#include "dos/dos_link.h"
#include "dos/dos_listing.h"

namespace qv {

// One entry found by a search.
struct DosFindResult {
    std::string name;  // as scripts see the name stored on disk, without a directory
    std::uint32_t size = 0;
    std::uint8_t attributes = 0;  // kAttr... bits
    std::uint16_t date = 0;       // DOS form: (year - 1980) << 9 | month << 5 | day
    std::uint16_t time = 0;       // DOS form: hour << 11 | minute << 5 | second / 2
    // Where it was found: the drive, the host folder and that folder held (with the folders
    // above it), for the *Found operations, which act on the held folder, never on its path.
    char drive = 0;
    std::string hostDir;
    std::shared_ptr<const HeldChain> folder;
};

// The state of one search, owned by the caller (a command may keep it between lines). The names
// matching the pattern are taken when the search starts; each is checked again (it still exists,
// its attributes pass the filter) when its turn comes.
class DosFindState {
  public:
    bool Active() const { return next_ < names_.size(); }

  private:
    friend class DosFiles;
    // Where a name lies in text_: offsets, not views, so that a copied state is whole.
    struct NameSpan {
        std::size_t at = 0;
        std::size_t size = 0;
    };
    std::string_view NameAt(const NameSpan& span) const {
        return std::string_view(text_).substr(span.at, span.size);
    }
    void AddName(std::string_view name) {
        names_.push_back({text_.size(), name.size()});
        text_.append(name);
    }

    char drive_ = 0;
    std::string hostDir_;
    std::shared_ptr<const HeldChain> folder_;  // the folder searched, held
    std::string text_;             // the names found (script names, dos_host_name.h), one after another
    std::vector<NameSpan> names_;  // into text_, in byte order
    std::size_t next_ = 0;
    std::uint8_t mask_ = 0;
    std::string hostName_;  // each found entry's host name, built here: no allocation per file
};

enum class DosOpenMode { Read, Write, ReadWrite };
enum class DosSeekFrom { Begin, Current, End };

class DosFiles {
  public:
    static constexpr std::uint16_t kFirstHandle = 5;  // 0 to 4 are the standard devices on DOS
    static constexpr std::size_t kMaxOpenFiles = 15;

    // C: mapped to "/", current; its current directory is the process's.
    DosFiles();
    // Takes the attribute store to use (tests choose one without extended attributes).
    explicit DosFiles(AttributeStore attributes);
    ~DosFiles();
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    // --- Drives and current directories ---

    // Whether symbolic links that lead outside their drive's folder are followed (off by default).
    void SetFollowLinks(bool follow) { followLinks_ = follow; }

    // Maps letter (either case) to hostDir. The drive's current directory becomes the process's
    // current directory when that lies inside hostDir, else the root. False for a non-letter.
    bool MapDrive(char letter, const std::string& hostDir);
    // Takes the letter's folder away (a network drive disconnected); its open files stay open.
    void UnmapDrive(char letter);
    // True when the letter is mapped to an existing folder.
    bool DriveUsable(char letter) const;
    char CurrentDrive() const { return currentDrive_; }
    DosError SetCurrentDrive(char letter);
    // "C:\DOCS" for a drive's current directory ("C:\" at its root); letter 0 means the current
    // drive. Empty for an invalid letter.
    std::string CurrentDirectory(char letter = 0) const;
    // Changes the current directory of the drive that the name gives (or the current drive); the
    // current drive itself does not change. 3 when the name is not an existing directory.
    DosError ChangeDirectory(std::string_view dosName);

    // --- Names ---

    // The full DOS path of a name (see above). The last part need not exist; the others must.
    DosError FullPath(std::string_view dosName, std::string& fullPath) const;
    // The host path of a name, for services that work on host files (RUN, atomic replacement).
    DosError HostPath(std::string_view dosName, std::string& hostPath) const;
    // The DOS path of a host path: the first usable drive (C: to Z:, then A:, B:) whose folder
    // holds it; empty when none does.
    std::string MappedDosPath(const std::string& hostPath) const;
    // As MappedDosPath, but when no drive holds it, maps preferredLetter (or, when taken, the
    // first free letter from Z: down to D:) to hostPath itself. Empty when no letter is free.
    // Only for the start of a run: nothing is mapped while a script runs.
    std::string DosPathOfHost(const std::string& hostPath, char preferredLetter);
    // The DOS name of a host path as it is written (no link resolved), through the drive whose
    // folder holds it most narrowly: so that work on it keeps to that drive's boundary. Empty
    // when no drive holds it or scripts cannot spell it.
    std::string ConfinedDosName(const std::string& hostPath) const;
    // Whether two names are the same existing file (also through different names or drives).
    bool SameFile(std::string_view dosNameA, std::string_view dosNameB) const;
    bool SameFile(const DosFindResult& found, std::string_view dosName) const;

    // Holds the existing directory dosDir open for one command (dos_held_folder.h); 3 when it is
    // no directory.
    DosError HoldFolder(std::string_view dosDir, DosHeldFolder& held) const;

    // --- Searches ---

    // Starts a search for pattern (a directory part, then a name with `*` and `?`). Entries with
    // the hidden, system or directory bit are found only when mask has that bit; read-only and
    // archived files always are. 3 when the directory does not exist, 18 when nothing matches.
    DosError FindFirst(std::string_view pattern, std::uint8_t mask, DosFindState& state,
                       DosFindResult& found) const;
    // The next entry of a search; 18 when there is none.
    DosError FindNext(DosFindState& state, DosFindResult& found) const;

    // --- Attributes, directories and entries ---

    DosError GetAttributes(std::string_view dosName, std::uint8_t& attributes) const;
    // Sets read-only, hidden, system and archive; 5 for any other bit.
    DosError SetAttributes(std::string_view dosName, std::uint8_t attributes);
    DosError MakeDirectory(std::string_view dosName);
    // 5 when the directory is not empty or is a root, 16 when it holds a current directory.
    DosError RemoveDirectory(std::string_view dosName);
    // Deletes a file: 2 missing, 5 for a directory or a read-only file. No wildcards.
    DosError Delete(std::string_view dosName);
    // Renames or moves a file or directory within one drive: 17 across drives, 5 when the new
    // name exists (a change of case alone is allowed; the same spelling is no change and is
    // refused too). No wildcards.
    DosError Rename(std::string_view oldName, std::string_view newName);
    // Delete and Rename of an entry a search found; newName is a bare name in the same folder.
    DosError DeleteFound(const DosFindResult& found);
    DosError RenameFound(const DosFindResult& found, std::string_view newName);

    // --- Files ---

    // Opens an existing file: 2 missing, 3 no path, 5 a directory, or a read-only file opened for
    // writing, 4 when every handle is taken.
    DosError Open(std::string_view dosName, DosOpenMode mode, std::uint16_t& handle);
    DosError OpenFound(const DosFindResult& found, DosOpenMode mode, std::uint16_t& handle);
    // Creates a file, or empties an existing one (5 when it is read-only or a directory), opened
    // for reading and writing with the given attributes and the archive bit.
    DosError Create(std::string_view dosName, std::uint8_t attributes, std::uint16_t& handle);
    // As Create, but 80 when the name exists.
    DosError CreateNew(std::string_view dosName, std::uint8_t attributes, std::uint16_t& handle);
    DosError Read(std::uint16_t handle, void* buffer, std::size_t count, std::size_t& read);
    // Writes; the file gets the archive bit.
    DosError Write(std::uint16_t handle, const void* data, std::size_t count, std::size_t& written);
    DosError Seek(std::uint16_t handle, std::int64_t offset, DosSeekFrom from, std::uint64_t& position);
    DosError Close(std::uint16_t handle);

    // --- Locks ---

    // Opens the regular file a name ends at for reading and writing, outside the handle table,
    // for a lock (profile_lock.h); a missing file is made empty (never over an entry that
    // appeared), and made says so. -1 with errno set; EISDIR or the like for no regular file.
    int OpenToLock(std::string_view dosName, bool& made);
    // The status of the file a name ends at, taken now; false when there is none.
    bool StatusOf(std::string_view dosName, struct stat& st) const;
    // Opens the file a name ends at for reading, outside the handle table (a profile's read
    // through the drive's walk). -1 with errno set: ENOENT when there is no such file.
    int OpenToRead(std::string_view dosName) const;

    // --- Temporary files ---

    // The host folder for temporary files when none is named: $TMPDIR, else /tmp.
    void SetTempDirectory(const std::string& hostDir) { tempDir_ = hostDir; }
    // Gives the temporary folder a DOS path at the start of a run (T: when no drive holds it).
    bool MapTempDirectory() { return !DosPathOfHost(tempDir_, 'T').empty(); }
    // Creates a new, empty file named "~" + the first three characters of prefix + four hex digits
    // + ".TMP" in dosDir (the temporary folder when empty, which MapTempDirectory made reachable)
    // and gives its full DOS path. The file stays, reserving the name.
    DosError CreateTempFile(std::string_view dosDir, std::string_view prefix, std::string& fullPath);

  private:
    friend class DosReplacement;
    struct Drive {
        std::string root;              // host folder; empty when unmapped
        std::vector<std::string> cwd;  // current directory below the root, in host names
    };
    // A DOS name resolved against the drive table.
    struct Resolved {
        char drive = 0;
        std::vector<std::string> parts;  // host names: on disk where the entry exists
        std::string hostPath;
        std::string hostParent;    // host folder holding the last part (the root for a root)
        std::string givenLast;     // the last part as the script wrote it
        bool exists = false;       // whether the last part exists
        bool isDirectory = false;  // whether it is a directory (through a link too)
        bool missing = false;      // the last part is surely absent: no entry of any case
        bool statKnown = false;    // st holds the status of the entry the name ends at
        struct stat st {};         // (through its links), taken as it was resolved
        // The entry as the walk found it: chain holds the folders from the drive's folder down
        // to the one holding the last part (named parts.back() there; "." for a root). endChain
        // and endName are where that entry ends after its links, for what follows them.
        HeldChain chain;
        HeldChain endChain;
        std::string endName = ".";
        int ParentFd() const { return chain.back()->fd(); }
        const std::string& Name() const { return parts.empty() ? endName : parts.back(); }
        int EndFd() const { return endChain.back()->fd(); }
    };
    struct OpenFile {
        int fd = -1;
        std::string name;  // bare name, for the attribute store
        bool archived = false;
    };

    const Drive* DriveOf(char letter) const;
    DosError Resolve(std::string_view dosName, Resolved& out) const;
    DosError ResolveFound(const DosFindResult& found, Resolved& out) const;
    DosError ResolveChild(Resolved& r, std::string_view name) const;
    DosError WalkParts(Resolved& out, const std::vector<std::string>& logical) const;
    bool FindEntry(int dirFd, const std::string& hostDir, std::string_view name, std::string& found,
                   struct stat& st, bool& missing, const struct stat* dirStat) const;
    DosError FollowLink(char letter, HeldChain& chain, const std::string& name, std::string& end,
                        struct stat& st) const;
    DosError EndStatus(const Resolved& r, struct stat& st) const;
    bool StatusOfEnd(const Resolved& r, struct stat& st) const;
    DosError StepInto(Resolved& r) const;
    bool EntryAttributes(DosFindState& state, struct stat& st, std::string_view name,
                         std::uint8_t& attributes) const;
    DosError DeleteResolved(const Resolved& r);
    DosError RenameResolved(const Resolved& from, const Resolved& to);
    bool SameFileResolved(const DosFindResult& found, const Resolved& r) const;
    DosError OpenResolved(const Resolved& r, DosOpenMode mode, std::uint16_t& handle);
    void WritingFolder(const std::string& hostDir, int dirFd);
    std::string DosPathOf(const Resolved& r) const;
    OpenFile* FileOf(std::uint16_t handle);
    std::size_t FreeSlot() const;
    bool OpenFoundToRead(const DosFindResult& found, std::uint16_t& handle, DosError& result);
    DosError OpenHost(int dirFd, const std::string& name, int flags, std::uint16_t& handle);
    DosError CreateFile(std::string_view dosName, std::uint8_t attributes, bool mustBeNew,
                        std::uint16_t& handle);
    bool HoldsCurrentDirectory(const std::string& hostPath) const;
    void MarkWritten(OpenFile& file);

    std::array<Drive, 26> drives_;
    char currentDrive_ = 'C';
    std::array<OpenFile, kMaxOpenFiles> files_;
    std::string hostNameScratch_;  // OpenFoundToRead's name: no allocation per file opened
    AttributeStore attributes_;
    std::string tempDir_;
    bool followLinks_ = false;
    unsigned stagingCount_ = 0;                        // staging names used by this process
    OpenFileLink linkWay_ = OpenFileLink::Descriptor;  // how a new file is named once complete
    std::unordered_set<std::string> swept_;            // folders already cleared of stale staging files
    mutable DosListingCache listings_;                 // a cache: lookups through a const layer fill it
};

}  // namespace qv
