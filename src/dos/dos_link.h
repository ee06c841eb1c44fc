// Naming a file that was made without a name (O_TMPFILE) once its bytes are complete. The link
// is taken through the open file itself where the kernel allows it (no path to walk), else
// through the file's entry under /proc; either way it never replaces an existing entry.
#pragma once

#include <string>

namespace qv {

// The way a link to an open file is made: through the descriptor itself, or its /proc path.
enum class OpenFileLink { Descriptor, ProcPath };

// Gives the open file fd the host name target. way is the way to try first; a kernel that refuses
// the descriptor way (it needs a newer kernel, or a privilege) turns it to ProcPath for the next
// call, once the /proc way has worked. 0, or the errno of the failure (EEXIST: target exists).
int LinkOpenFile(int fd, const std::string& target, OpenFileLink& way);
// As LinkOpenFile, with target relative to the folder open as dirFd (AT_FDCWD: the current one).
int LinkOpenFileAt(int fd, int dirFd, const std::string& target, OpenFileLink& way);

}  // namespace qv
