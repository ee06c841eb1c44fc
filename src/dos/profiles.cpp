// Profiles over real INI files (see profiles.h).
#include "dos/profiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "dos/dos_files.h"
#include "dos/dos_host_name.h"
#include "dos/dos_limits.h"
#include "dos/dos_path.h"
#include "dos/dos_replace.h"
#include "dos/ini_text.h"
#include "dos/profile_cache.h"
#include "dos/profile_lock.h"

namespace qv {
namespace {

// Turns a profile name into a host path, reads entries through the cache and writes them by
// rebuilding the whole file under a lock. Reads go from HostPathOf to the cache's Lookup, which
// calls back into OpenToRead when it needs the file's bytes. Writes bypass the cached entries,
// because these hold parsed values and not the bytes that must survive, and then make the cache
// forget the path. The WIN.INI methods are the private-profile ones with a fixed bare name, so
// both kinds share one path through the code.
constexpr std::string_view kSystemProfile = "WIN.INI";

// A relative XDG_CONFIG_HOME or HOME counts as unset, so the result does not depend on the current
// directory. Without a usable HOME the password entry's folder is taken, and /tmp when there is no
// entry.
std::string DefaultWindowsDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return std::string(config) + "/quorvale/windows";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* pw = getpwuid(getuid());
        home = pw != nullptr ? pw->pw_dir : "/tmp";
    }
    return std::string(home) + "/.config/quorvale/windows";
}

// "12px" gives 12, while "-5" and an empty value give 0. The limit is tested after each digit, so
// the 64-bit n cannot overflow however many digits follow: "2147483648" gives 2147483647.
std::int32_t LeadingNumber(std::string_view value) {
    std::int64_t n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(n);
}

}  // namespace

// Defined here because the header only declares ProfileCache, and unique_ptr needs the complete
// type to delete it.
Profiles::~Profiles() = default;

// The cache's opener captures this, so it stays valid only while the object keeps its address; the
// unique_ptr member and the declared destructor rule out copies and moves.
Profiles::Profiles(DosFiles& dos, Replacer replace)
    : dos_(dos),
      replace_(std::move(replace)),
      windowsDir_(DefaultWindowsDirectory()),
      cache_(std::make_unique<ProfileCache>(
          [this](const std::string& hostPath) { return OpenToRead(hostPath); })) {
    if (!replace_)
        replace_ = [&dos](const std::string& path, std::string_view bytes) {
            return ReplaceHostFile(dos, path, bytes) == DOS_OK;
        };
}

// Makes each parent in turn: "/a/b" tries "/a", then "/a/b".
bool Profiles::EnsureFolder(const std::string& hostDir) const {
    std::string path;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = hostDir.find('/', pos + 1);
        path = hostDir.substr(0, pos);
        if (path.empty()) continue;
        if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir reports for a plain file, so only this check proves that the path
    // ends in a folder. An empty hostDir fails here too.
    struct stat st {};
    return stat(hostDir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Profiles::MapWindowsDirectory() {
    return EnsureFolder(windowsDir_) && !dos_.DosPathOfHost(windowsDir_, 'W').empty();
}

std::string Profiles::WindowsDirectoryDos() {
    if (!EnsureFolder(windowsDir_)) return {};
    return dos_.MappedDosPath(windowsDir_);
}

std::string Profiles::SystemDirectoryDos() {
    std::string system = JoinHostPath(windowsDir_, "SYSTEM");
    std::string found;
    // A folder already there as "system" is used under its own spelling, so no second one is made
    // beside it.
    if (FindEntryNoCase(windowsDir_, "SYSTEM", found)) system = JoinHostPath(windowsDir_, found);
    if (!EnsureFolder(system)) return {};
    return dos_.MappedDosPath(system);
}

int Profiles::OpenToRead(const std::string& hostPath) const {
    const std::string dosName = dos_.ConfinedDosName(hostPath);
    if (!dosName.empty()) return dos_.OpenToRead(dosName);
    // O_NONBLOCK keeps a pipe without a writer from hanging the open; ReadProfileFile then turns
    // it down as no regular file.
    return ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool Profiles::HostPathOf(std::string_view file, std::string& hostPath) const {
    if (file.find_first_of("\\/:") != std::string_view::npos) return dos_.HostPath(file, hostPath) == DOS_OK;
    std::string found;
    // An existing entry wins in whatever case the disk has it; otherwise this is the name a write
    // would create. True therefore does not mean that the file exists.
    hostPath =
        JoinHostPath(windowsDir_, FindEntryNoCase(windowsDir_, file, found) ? found : HostNameOfScript(file));
    return true;
}

Text Profiles::GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                       std::string_view file) {
    std::string hostPath;
    std::optional<std::string> value;
    // The result can be ignored: a failed lookup leaves value empty, just as a missing entry does,
    // and both lead to def.
    if (HostPathOf(file, hostPath)) cache_->Lookup(hostPath, section, key, value);
    Text result(value ? std::string_view(*value) : def);
    result.truncate(kMaxValue);
    return result;
}

std::int32_t Profiles::GetPrivateProfileInt(std::string_view section, std::string_view key, std::int32_t def,
                                            std::string_view file) {
    std::string hostPath;
    std::optional<std::string> value;
    if (!HostPathOf(file, hostPath) || !cache_->Lookup(hostPath, section, key, value)) return def;
    // An entry that is present but has no leading digit gives 0, not def.
    return value ? LeadingNumber(*value) : def;
}

bool Profiles::WritePrivateProfileString(std::string_view section, std::string_view key,
                                         std::string_view value, std::string_view file) {
    if (!IniEntryWritable(section, key, value)) return false;
    bool inWindowsDir = file.find_first_of("\\/:") == std::string_view::npos;
    // Must come before the lock, which may have to create the profile inside this folder.
    if (inWindowsDir && !EnsureFolder(windowsDir_)) return false;
    std::string hostPath;
    if (!HostPathOf(file, hostPath)) return false;
    // Taken before the read and held until return, so no other run that takes the lock can replace
    // the file between our read and our replacement.
    ProfileLock lock(dos_, hostPath);  // every run's read-modify-replace of this file in turn
    bool missing = false;
    const ProfileOpener open = [this](const std::string& path) { return OpenToRead(path); };
    // A missing file leaves readBuffer_ empty and goes on, so the new text holds just this entry.
    if (!ReadProfileFile(open, hostPath, readBuffer_, &missing) && !missing)
        return false;  // never overwrite what we could not read
    // What was read of the file is forgotten whatever the outcome: a rename over it can give
    // the new file an identity the old one had (a freed inode reused within one clock tick).
    cache_->Forget(hostPath);
    IniWithEntry(readBuffer_, section, key, value, writeBuffer_);
    if (replace_(hostPath, writeBuffer_)) return true;
    // Called while the lock is still held; it removes the file only if the lock made it and it is
    // still empty.
    lock.WriteFailed();
    return false;
}

Text Profiles::GetProfileString(std::string_view section, std::string_view key, std::string_view def) {
    return GetPrivateProfileString(section, key, def, kSystemProfile);
}

std::int32_t Profiles::GetProfileInt(std::string_view section, std::string_view key, std::int32_t def) {
    return GetPrivateProfileInt(section, key, def, kSystemProfile);
}

bool Profiles::WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    return WritePrivateProfileString(section, key, value, kSystemProfile);
}

}  // namespace qv
