// Loading the script named on the command line into the editor text, with the load's messages.
#pragma once

#include <string>

namespace qv {

struct Context;

// The script's name with ".QVR" added when none of its last five characters is a full stop.
std::string ScriptFileName(const std::string& given);
// Loads the file (a host path) into the script text and names the editor after it. On failure
// shows the message box and returns false; nothing has been run.
bool LoadBatchScript(Context& ctx, const std::string& given);

}  // namespace qv
