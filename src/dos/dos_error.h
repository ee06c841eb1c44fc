// Error codes of the DOS file services, with the numbers DOS itself gives them, so that a script
// or a command can report or compare them as DOS programs always did. 0 is success.
#pragma once

#include <cstdint>

namespace qv {

enum DosError : std::uint16_t {
    DOS_OK = 0,
    DOS_FILE_NOT_FOUND = 2,       // the last part of a name does not exist
    DOS_PATH_NOT_FOUND = 3,       // a directory on the way does not exist, or is not a directory
    DOS_TOO_MANY_OPEN_FILES = 4,  // the handle table is full
    DOS_ACCESS_DENIED = 5,        // read-only, a directory where a file is meant, not empty, exists
    DOS_INVALID_HANDLE = 6,
    DOS_INVALID_DRIVE = 15,      // no such drive letter, or its folder does not exist
    DOS_CURRENT_DIRECTORY = 16,  // removing a drive's current directory
    DOS_NOT_SAME_DEVICE = 17,    // a rename from one drive to another
    DOS_NO_MORE_FILES = 18,      // a search found nothing (more)
    DOS_FILE_EXISTS = 80,        // creating a new file whose name is taken
};

// A few words for a person reading a message; the number stays the identity of the error.
constexpr const char* DosErrorText(DosError error) {
    switch (error) {
        case DOS_OK:
            return "no error";
        case DOS_FILE_NOT_FOUND:
            return "file not found";
        case DOS_PATH_NOT_FOUND:
            return "path not found";
        case DOS_TOO_MANY_OPEN_FILES:
            return "too many open files";
        case DOS_ACCESS_DENIED:
            return "access denied";
        case DOS_INVALID_HANDLE:
            return "invalid handle";
        case DOS_INVALID_DRIVE:
            return "invalid drive";
        case DOS_CURRENT_DIRECTORY:
            return "the current directory cannot be removed";
        case DOS_NOT_SAME_DEVICE:
            return "not the same drive";
        case DOS_NO_MORE_FILES:
            return "no more files";
        case DOS_FILE_EXISTS:
            return "file exists";
    }
    return "DOS error";
}

}  // namespace qv
