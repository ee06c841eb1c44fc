// Replacing a DOS file in one rename.
#include "platform/dos_replace.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/dos_errno.h"
#include "platform/dos_files.h"
#include "platform/dos_path.h"

namespace qv {

DosError ReplaceDosFile(DosFiles& dos, std::string_view newName, std::string_view targetName) {
    std::string from, to;
    if (DosError e = dos.HostPath(newName, from); e != DOS_OK) return e;
    if (DosError e = dos.HostPath(targetName, to); e != DOS_OK) return e;
    struct stat st{};
    if (::lstat(to.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) to = CanonicalHostPath(to);
        if (::stat(to.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode) || (st.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;
            if (::chmod(from.c_str(), st.st_mode & 07777) != 0) return DosErrorOfErrno(errno);
        }
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) return DosErrorOfErrno(errno);
    return DOS_OK;
}

}  // namespace qv
