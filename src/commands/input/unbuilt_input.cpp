// Input and system-service commands not available yet: each reports ST_CANNOT_USE until built.
#include "core/handlers.h"

namespace qv {

QV_UNBUILT_HANDLER(HandleSendKeys)
QV_UNBUILT_HANDLER(HandleKeyLight)
QV_UNBUILT_HANDLER(HandleGetKey)
QV_UNBUILT_HANDLER(HandleGetChar)
QV_UNBUILT_HANDLER(HandleMouse)
QV_UNBUILT_HANDLER(HandleDde)
QV_UNBUILT_HANDLER(HandlePlaySound)
QV_UNBUILT_HANDLER(HandleNetwork)
QV_UNBUILT_HANDLER(HandleSystemService)
QV_UNBUILT_HANDLER(HandleRead)
QV_UNBUILT_HANDLER(HandleShutdown)

}  // namespace qv
