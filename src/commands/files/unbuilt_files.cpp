// File and data commands not available yet: each reports ST_CANNOT_USE until it is built.
#include "core/handlers.h"

namespace qv {

QV_UNBUILT_HANDLER(HandleDirectory)
QV_UNBUILT_HANDLER(HandleCopy)
QV_UNBUILT_HANDLER(HandleDelete)
QV_UNBUILT_HANDLER(HandleRename)
QV_UNBUILT_HANDLER(HandleSetAttr)
QV_UNBUILT_HANDLER(HandleMatch)
QV_UNBUILT_HANDLER(HandleReadWrite)
QV_UNBUILT_HANDLER(HandleTitleFill)
QV_UNBUILT_HANDLER(HandleFileFill)
QV_UNBUILT_HANDLER(HandleEntry)
QV_UNBUILT_HANDLER(HandleClipboard)

}  // namespace qv
