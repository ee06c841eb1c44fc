// Report-line texts (see failure_detail.h).
#include "core/failure_detail.h"

#include "core/arg_text.h"
#include "core/command_suggest.h"
#include "core/command_table.h"
#include "core/flow.h"
#include "core/parser.h"
#include "core/statement_kinds.h"
#include "state/context.h"
#include "values/scanners.h"

namespace qv {

namespace {

// `WORD "NAME"`: the failed command and the name it was given first, for a failure whose command
// left no note of its own.
std::string CommandNamed(const Context& ctx) {
    const CommandRecord& rec = ctx.run.record;
    std::string text = CommandByNumber(rec.command)->word;
    Text name;
    if (rec.argCount > 0 && (rec.kind[0] == ARG_STRING || rec.kind[0] == ARG_WORD) &&
        ReadArgText(ctx, rec, 0, name))
        text += " \"" + name.str() + "\"";
    return text;
}

// The label a failed GOTO or ONERR looked for (after IF too): its line parsed once more.
std::string LabelFailureText(Context& ctx, const char* message) {
    const std::string statement = InnermostStatement(ctx, LineText(ctx.run));
    CommandRecord rec;
    Text name;
    const bool named = ParseStatement(ctx, statement.c_str(), rec) == ST_OK &&
                       (rec.command == CMD_GOTO || rec.command == CMD_ONERR) && rec.argCount > 0 &&
                       ReadArgText(ctx, rec, 0, name);
    ReleaseArgAtoms(ctx, rec);
    if (!named) return message;
    return std::string(message) + ": no line defines the label \"" + name.str() +
           "\" (a label line is :" + name.str() + ")";
}

}  // namespace

std::string UnknownCommandText(const std::string& statement) {
    std::size_t start = statement.find_first_not_of(' ');
    if (start == std::string::npos) start = statement.size();
    const std::string word = statement.substr(start, statement.find(' ', start) - start);
    std::string text = "Unknown command \"" + word + "\"";
    if (const char* nearest = NearestCommandWord(word))
        text += std::string(" (did you mean ") + nearest + "?)";
    return text;
}

std::string InnermostStatement(Context& ctx, const char* statement) {
    Text text(statement);
    for (int depth = 0; depth < kDeepestIf; ++depth) {
        const char* stmt = text.c_str();
        while (*stmt == ' ') ++stmt;
        if (MatchCommandWord(stmt) != CMD_IF) break;
        CommandRecord rec;
        int at = 0;
        // IF's record may end with its condition (and THEN): the command's offset is then the entry
        // after its last argument, as IF itself reads it.
        const bool found = ParseStatement(ctx, text.c_str(), rec) == ST_OK &&
                           IfCommandStart(ctx, rec, at) == ST_OK && at < MAX_ARGS &&
                           rec.textOffset[at] < POS_END;
        Text nested;
        if (found) nested.assign(text.c_str() + rec.textOffset[at]);
        ReleaseArgAtoms(ctx, rec);
        if (!found) break;
        text = nested;
    }
    return text.str();
}

std::string FailureLineText(Context& ctx, Status status, const char* message) {
    RunState& run = ctx.run;
    if (status == ST_UNKNOWN_COMMAND) return UnknownCommandText(InnermostStatement(ctx, LineText(run)));
    if (!run.failureNote.empty()) return std::string(message) + ": " + run.failureNote;
    if (status == ST_DOS_ERROR && run.record.command != 0)
        return std::string(message) + ": " + CommandNamed(ctx);
    if (status == ST_NO_SUCH_LABEL) return LabelFailureText(ctx, message);
    if (status == ST_KIND_MISMATCH && run.record.command == CMD_IF)
        return std::string(message) + ": " + IfKindClash(ctx, run.record) +
               "; both sides must be of one kind";
    if (status == ST_PARAMETER_ERROR) {
        const std::string statement = InnermostStatement(ctx, LineText(run));
        AssignmentKinds kinds;
        if (ReadAssignmentKinds(ctx, statement.c_str(), kinds)) {
            const std::string clash = AssignmentClash(statement.c_str(), kinds);
            if (!clash.empty()) return std::string(message) + ": " + clash;
        }
    }
    return message;
}

}  // namespace qv
