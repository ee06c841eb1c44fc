// Input commands not available yet: each reports ST_CANNOT_USE until built.
#include "core/handlers.h"

namespace qv {

QV_UNBUILT_HANDLER(HandleSendKeys)
QV_UNBUILT_HANDLER(HandleKeyLight)
QV_UNBUILT_HANDLER(HandleGetKey)
QV_UNBUILT_HANDLER(HandleGetChar)
QV_UNBUILT_HANDLER(HandleMouse)

}  // namespace qv
