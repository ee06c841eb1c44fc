// The editor's text and title.
#include "core/editor_state.h"

#include "platform/desktop.h"
#include "platform/edit_text.h"
#include "state/context.h"

namespace qv {

void SetEditorText(Context& ctx, std::string_view text, std::string_view title) {
    if (ctx.platform.script) ctx.platform.script->SetText(text);
    if (ctx.platform.desktop && ctx.run.mainWindow)
        ctx.platform.desktop->SetWindowText(ctx.run.mainWindow, title);
    ctx.editor.modified = false;
}

}  // namespace qv
