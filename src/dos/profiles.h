// Profiles: entries of WIN.INI (the system profile, in the Windows directory) and of private
// profile files. One implementation for every backend, over the DOS layer and real files.
//
// The Windows directory is a host folder: by default $XDG_CONFIG_HOME/quorvale/windows (or
// ~/.config/quorvale/windows), made when first needed; SetWindowsDirectory (--windir) sets
// another. The system directory is its SYSTEM subfolder. Both are reached as DOS paths through
// the drive that holds them; MapWindowsDirectory, at the start of a run, maps W: to it when no
// drive does.
//
// A private profile named without a directory (no `\`, `/` or ':') lives in the Windows
// directory; any other name is a DOS name, resolved from the current drive and directory.
// Reads of a missing file, section or key give the default. A write keeps every other byte of
// the file, replaces it atomically (dos_replace.h) and creates it (and the Windows directory)
// when missing. Values read are cut to kMaxValue characters, what a 255-byte buffer holds. Only
// regular files up to kMaxProfileFileBytes (dos_limits.h) are read; any other reads as a file that
// cannot be read (the default), and is never written over. A file read is parsed once and kept
// while it is unchanged (profile_cache.h); a write always reads the file afresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dos/text.h"

namespace qv {

class DosFiles;
class ProfileCache;

class Profiles {
  public:
    static constexpr std::size_t kMaxValue = 254;
    // Writes the whole new text of a profile file; the default is ReplaceHostFile (dos_replace.h).
    using Replacer = std::function<bool(const std::string& hostPath, std::string_view bytes)>;

    explicit Profiles(DosFiles& dos, Replacer replace = {});
    ~Profiles();

    void SetWindowsDirectory(const std::string& hostDir) { windowsDir_ = hostDir; }
    const std::string& WindowsDirectoryHost() const { return windowsDir_; }
    // Makes the folder and gives it a drive when none holds it; for the start of a run.
    bool MapWindowsDirectory();
    // "C:\home\me\.config\quorvale\windows" or the like; makes the folder. Empty if unreachable.
    std::string WindowsDirectoryDos();
    std::string SystemDirectoryDos();

    // WIN.INI.
    Text GetProfileString(std::string_view section, std::string_view key, std::string_view def);
    // The value's leading decimal digits (saturating); 0 for a value that does not begin with a
    // digit, such as a negative number; def when the entry is missing.
    std::int32_t GetProfileInt(std::string_view section, std::string_view key, std::int32_t def);
    // False when the entry cannot be written (see IniEntryWritable) or the file not replaced.
    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

    // A private profile file.
    Text GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                 std::string_view file);
    std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, std::int32_t def,
                                      std::string_view file);
    bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                   std::string_view file);

  private:
    bool HostPathOf(std::string_view file, std::string& hostPath) const;
    // The profile at hostPath opened for reading, through its drive's walk when a drive holds it.
    int OpenToRead(const std::string& hostPath) const;
    bool EnsureFolder(const std::string& hostDir) const;

    DosFiles& dos_;
    Replacer replace_;
    std::string windowsDir_;
    std::unique_ptr<ProfileCache> cache_;  // the entries of the files read, while unchanged
    // A write's file as read and as it will be, kept so that their storage is reused.
    std::string readBuffer_, writeBuffer_;
};

}  // namespace qv
