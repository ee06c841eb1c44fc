// The DOS error that a failed host call (its errno) stands for; private to the DOS layer.
#pragma once

#include <cerrno>

#include "dos/dos_error.h"

namespace qv {

inline DosError DosErrorOfErrno(int err) {
    switch (err) {
        case ENOENT:
            return DOS_FILE_NOT_FOUND;
        case ENOTDIR:
            return DOS_PATH_NOT_FOUND;
        case EMFILE:
        case ENFILE:
            return DOS_TOO_MANY_OPEN_FILES;
        case EXDEV:
            return DOS_NOT_SAME_DEVICE;
        case EEXIST:
            return DOS_FILE_EXISTS;
        default:
            return DOS_ACCESS_DENIED;  // permissions, a directory, a read-only file system
    }
}

}  // namespace qv
