// Keywords of the DOS file services: a file's attributes, the current directory, the Windows
// and system directories, and a fresh temporary file name. Paths are DOS paths; one that does
// not fit a 255-character text makes the keyword fail rather than give a cut, wrong path.
#pragma once

#include <cstdint>

#include "dos/text.h"

namespace qv {

struct Context;

// GETATTR: the attribute bits of the named file or directory (below 128), -1 when it cannot
// be examined (no such entry, a wildcard in the name).
int EvalGetAttr(Context& ctx, const char* afterName, int next, std::int32_t& value);

bool CurrentDirectoryText(Context& ctx, Text& out);
bool WindowsDirectoryText(Context& ctx, Text& out);
bool SystemDirectoryText(Context& ctx, Text& out);
// Creates a new temporary file to reserve its name, deletes it, and gives the name.
bool TempFileNameText(Context& ctx, Text& out);

}  // namespace qv
