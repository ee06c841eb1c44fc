// Control-flow commands not available yet: each reports ST_CANNOT_USE until it is built.
#include "core/handlers.h"

namespace qv {

QV_UNBUILT_HANDLER(HandleIf)
QV_UNBUILT_HANDLER(HandleGoto)
QV_UNBUILT_HANDLER(HandleFor)
QV_UNBUILT_HANDLER(HandleNext)
QV_UNBUILT_HANDLER(HandleBreak)
QV_UNBUILT_HANDLER(HandleErrorTrap)
QV_UNBUILT_HANDLER(HandleWait)
QV_UNBUILT_HANDLER(HandleCall)

}  // namespace qv
