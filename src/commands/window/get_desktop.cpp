// GETDESKTOP @H: the desktop window's handle into a handle variable.
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

Status HandleGetDesktop(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    if (!IsHandleType(rec.varType[0])) return ST_INVALID_PARAM;
    if (ctx.platform.desktop == nullptr) return ST_NO_WINDOW_HANDLE;
    StoreHandle(ctx, rec.varType[0], rec.varIndex[0], ctx.platform.desktop->GetDesktopWindow());
    return ST_OK;
}

}  // namespace qv
