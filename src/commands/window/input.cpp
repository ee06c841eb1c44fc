// INPUT var "prompt" ["default" ["title"]]: reads a line of text from the user in the input box
// and stores it into the string variable. Cancel, like OK on an empty field, stores the empty
// text. The default and the title belong to one call only; arguments after the title are not read.
#include "core/arg_text.h"
#include "core/dispatch.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

constexpr int kInputReadArgs = 4;  // the variable, the prompt, the default, the title

}  // namespace

Status HandleInput(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    if (!IsStringType(rec.varType[0]) || rec.kind[1] != ARG_STRING) return ST_INVALID_PARAM;
    const int count = rec.argCount < kInputReadArgs ? static_cast<int>(rec.argCount) : kInputReadArgs;
    Text texts[3];  // the prompt, the default, the title; empty when not given
    for (int j = 1; j < count; ++j) {
        if (rec.kind[j] != ARG_STRING) return ST_INVALID_PARAM;
        ReadArgText(ctx, rec, j, texts[j - 1]);
    }
    if (!ctx.platform.dialogs) return ST_CANNOT_USE;  // a run without dialogs changes nothing
    const InputBoxRequest request{texts[0].view(), texts[1].view(), texts[2].view()};
    const Hwnd owner = ctx.platform.desktop ? ctx.platform.desktop->GetActiveWindow() : 0;
    Text reply;
    const bool ok = ctx.platform.dialogs->InputBox(owner, request, reply);
    if (BreakPressed(ctx)) return ST_USER_BREAK;  // the box closed by Ctrl+Break: the variable keeps its text
    if (!ok) reply.clear();
    reply.truncate(kInputReplyMax);
    return StoreString(ctx, rec.varType[0], rec.varIndex[0], reply.view());
}

}  // namespace qv
