// The report line. The sink is a plain stream so the interpreter needs nothing of the program
// around it; a write that fails is left to whoever owns the stream to notice (ferror). Names and
// messages are 8-bit text; the line is written as a terminal shows text (UTF-8).
#include "core/report_line.h"

#include <cstdio>

#include "dos/ansi_unicode.h"
#include "state/context.h"

namespace qv {

void WriteReportLine(const Context& ctx, const char* message) {
    const char* script = !ctx.editor.givenName.empty() ? ctx.editor.givenName.c_str()
                         : ctx.editor.fileName.empty() ? "(untitled)"
                                                       : ctx.editor.fileName.c_str();
    if (ctx.run.reportListener) ctx.run.reportListener->Reported(script, ctx.run.executingLine, message);
    std::FILE* sink = ctx.run.reportSink;
    if (!sink) return;
    std::fprintf(sink, "quorvale: %s:%d: %s\n", TerminalText(script).c_str(), ctx.run.executingLine,
                 TerminalText(message).c_str());
    std::fflush(sink);
}

}  // namespace qv
