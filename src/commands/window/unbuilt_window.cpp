// Window and dialog commands not available yet: each reports ST_CANNOT_USE until it is built.
#include "core/handlers.h"

namespace qv {

QV_UNBUILT_HANDLER(HandleRun)
QV_UNBUILT_HANDLER(HandleSizeMove)
QV_UNBUILT_HANDLER(HandleWindowState)
QV_UNBUILT_HANDLER(HandleFlash)
QV_UNBUILT_HANDLER(HandlePlace)
QV_UNBUILT_HANDLER(HandleGetDesktop)
QV_UNBUILT_HANDLER(HandleInput)
QV_UNBUILT_HANDLER(HandleArrayBox)
QV_UNBUILT_HANDLER(HandleCommFileBox)
QV_UNBUILT_HANDLER(HandleChooseMenu)
QV_UNBUILT_HANDLER(HandleMdiActivate)
QV_UNBUILT_HANDLER(HandleMdiArrange)

}  // namespace qv
