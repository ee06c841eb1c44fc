// The commands that call the outside system service, as the service handler routes them.
// The dispatcher has made sure the service is there before TYPE, SETEXEC, GETEXEC and REBOOT.
#pragma once

#include "state/command_record.h"
#include "state/status.h"

namespace qv {

struct Context;

Status TypeKeys(Context& ctx, const CommandRecord& rec);
Status SetExec(Context& ctx, const CommandRecord& rec);
Status GetExec(Context& ctx, const CommandRecord& rec);

}  // namespace qv
