// The checks of one statement: what the parser refuses, assignments whose kinds clash, and each
// command against its form and its own rules (labels, IF's comparison and nested command, key
// strings, CALL's file, the words that can never work).
#include <string>

#include "check/argument_forms.h"
#include "check/check_run.h"
#include "commands/input/key_string.h"
#include "core/arg_text.h"
#include "core/command_facts.h"
#include "core/command_table.h"
#include "core/failure_detail.h"
#include "core/flow.h"
#include "core/parser.h"
#include "core/statement_kinds.h"
#include "values/int_keywords.h"
#include "values/scanners.h"
#include "values/string_keywords.h"
#include "values/variables.h"

namespace qv {

namespace {

std::string Quoted(const Text& text) {
    return "\"" + text.str() + "\"";
}

std::string WordOf(int command) {
    return CommandByNumber(command)->word;
}

// Where argument j of rec begins in the line, rec parsed from a statement that begins at offset;
// past the last argument, where the statement's word begins.
int ArgColumn(const CommandRecord& rec, int j, int offset, const char* statement) {
    if (j < rec.argCount) return offset + rec.textOffset[j];
    int start = 0;
    while (statement[start] == ' ') ++start;
    return offset + start;
}

void CheckAssignment(CheckRun& run, const char* statement, int offset, Status parsed) {
    AssignmentKinds kinds;
    ReadAssignmentKinds(run.ctx, statement, kinds);
    int start = 0;
    while (statement[start] == ' ') ++start;
    const std::string clash = AssignmentClash(statement, kinds);
    if (!clash.empty()) {
        const int at = kinds.target == ValueKind::Handle || kinds.valueAt < 0 ? start : kinds.valueAt;
        run.Add(offset + at, Severity::Error, clash);
        return;
    }
    if (parsed == ST_NO_EQUAL_SIGN || parsed == ST_INVALID_EQUATION || parsed == ST_MISSING_BRACKET)
        run.Add(offset + start, Severity::Error, StatusMessage(parsed));
}

bool KindFits(ArgNeed need, const CommandRecord& rec, int j) {
    const ValueKind kind = ArgValueKind(rec, j);
    switch (need) {
        case ArgNeed::Number:
            return kind != ValueKind::Text && kind != ValueKind::Handle;
        case ArgNeed::Text:
            return kind != ValueKind::Number && kind != ValueKind::Handle;
        case ArgNeed::Variable:
            return rec.varType[j] != VT_NONE;
        case ArgNeed::Label:
            return kind == ValueKind::Word;
        case ArgNeed::Any:
            break;
    }
    return true;
}

const char* NeedName(ArgNeed need) {
    switch (need) {
        case ArgNeed::Number:
            return "a number";
        case ArgNeed::Text:
            return "a text";
        case ArgNeed::Variable:
            return "a variable";
        case ArgNeed::Label:
            return "a label name";
        case ArgNeed::Any:
            break;
    }
    return "an argument";
}

void CheckForm(CheckRun& run, const CommandRecord& rec, const char* statement, int offset) {
    const ArgumentForm form = ArgumentFormOf(rec.command);
    if (!form.known) return;
    const std::string usage = WordOf(rec.command) + " " + form.syntax;
    if (rec.argCount < form.required) {
        run.Add(ArgColumn(rec, rec.argCount, offset, statement), Severity::Error,
                WordOf(rec.command) + " takes at least " + std::to_string(form.required) +
                    (form.required == 1 ? " argument: " : " arguments: ") + usage);
        return;
    }
    for (int j = 0; j < form.positional; ++j) {
        if (KindFits(form.need[j], rec, j)) continue;
        run.Add(ArgColumn(rec, j, offset, statement), Severity::Error,
                "argument " + std::to_string(j + 1) + " of " + WordOf(rec.command) + " must be " +
                    NeedName(form.need[j]) + ", not " + ValueKindName(ArgValueKind(rec, j)) + ": " + usage);
    }
}

void CheckLabelTarget(CheckRun& run, const CommandRecord& rec, const char* statement, int offset) {
    if (rec.argCount == 0 || rec.kind[0] != ARG_WORD) return;
    Text name;
    if (!ReadArgText(run.ctx, rec, 0, name)) return;
    if (FindLabel(run.ctx, name.view()) < run.ctx.run.lineCount) return;
    run.Add(ArgColumn(rec, 0, offset, statement), Severity::Error,
            "no line defines the label " + Quoted(name) + " (a label line is :" + name.str() + ")");
}

void CheckKeys(CheckRun& run, const CommandRecord& rec, const char* statement, int offset) {
    if (rec.argCount == 0 || rec.kind[0] != ARG_STRING) return;
    Text keys;
    ReadArgText(run.ctx, rec, 0, keys);
    const std::string_view text = keys.view();
    for (std::size_t pos = 0; pos < text.size();) {
        // The dialect the key-sending commands read their strings in.
        const ParsedKey key = ReadKey(text, pos, KeyDialect::Type);
        if (!key.straySlash) continue;
        // The key the dropped slash stood before is the last character read.
        const std::string typed(1, text[pos - 1]);
        const std::string message =
            key.missing ? std::string("a \"/\" at the end of the keys types nothing")
                        : "\"/" + typed + "\" in the keys types \"" + typed + "\" without its slash";
        run.Add(ArgColumn(rec, 0, offset, statement), Severity::Warning,
                message + ": write \"//\" for a slash");
    }
}

void CheckCallTarget(CheckRun& run, const CommandRecord& rec, const char* statement, int offset) {
    if (!run.settings.callTargetExists || rec.argCount == 0 || rec.kind[0] != ARG_STRING) return;
    Text name;
    ReadArgText(run.ctx, rec, 0, name);
    if (name.empty() || run.settings.callTargetExists(name.view())) return;
    run.Add(ArgColumn(rec, 0, offset, statement), Severity::Warning,
            "CALL " + Quoted(name) + ": no such file from here (the name is used as given, no .QVR added)");
}

// A bare word that begins with a keyword's name is a keyword the check could not evaluate (it has
// no files, and maybe no desktop: GETDIRECTORY, TEMPFILENAME, ISOPEN ...), so its kind is unknown.
bool KindUnknown(const Context& ctx, const CommandRecord& rec, int j) {
    Text word;
    if (j >= rec.argCount || rec.kind[j] != ARG_WORD || !ReadArgText(ctx, rec, j, word)) return false;
    return MatchIntKeyword(word.c_str()) != nullptr || MatchStringKeyword(word.c_str()) != nullptr;
}

void CheckIf(CheckRun& run, const CommandRecord& rec, const char* statement, int offset, int depth) {
    int at = 0;
    const Status shape = IfCommandStart(run.ctx, rec, at);
    // Where the condition holds a keyword of unknown kind, its shape is the run's to find.
    if (shape != ST_OK && (KindUnknown(run.ctx, rec, 0) || KindUnknown(run.ctx, rec, 2))) return;
    if (shape == ST_KIND_MISMATCH) {
        run.Add(ArgColumn(rec, 2, offset, statement), Severity::Error,
                IfKindClash(run.ctx, rec) + ": the run would stop with fatal error 7");
        return;
    }
    if (shape != ST_OK) {
        run.Add(ArgColumn(rec, 0, offset, statement), Severity::Error,
                std::string(StatusMessage(shape)) +
                    ": IF number [operator number] [THEN] statement, or "
                    "IF text [operator text] [THEN] statement");
        return;
    }
    // IF's record ends at its condition: the entry after it gives where the nested statement
    // begins, POS_END when nothing follows.
    if (rec.textOffset[at] >= POS_END) return;
    // The nested statement's own copy: checking it refills the record and the scratch text.
    const int nestedAt = rec.textOffset[at];
    const Text nested(statement + nestedAt);
    if (depth < kDeepestIf) CheckStatement(run, nested.c_str(), offset + nestedAt, depth + 1);
}

void CheckCommand(CheckRun& run, const CommandRecord& rec, const char* statement, int offset, int depth) {
    const CommandFacts* ref = CommandFactsOf(rec.command);
    int start = 0;
    while (statement[start] == ' ') ++start;
    if (ref && ref->availability == CommandAvailability::NeverUsable) {
        run.Add(offset + start, Severity::Error,
                WordOf(rec.command) + " has no function in this program: it always fails with \"" +
                    StatusMessage(ST_CANNOT_USE) + "\"");
        return;
    }
    CheckForm(run, rec, statement, offset);
    switch (rec.command) {
        case CMD_GOTO:
        case CMD_ONERR:
            CheckLabelTarget(run, rec, statement, offset);
            break;
        case CMD_SENDKEYS:
        case CMD_SEND:
        case CMD_TYPE:
            CheckKeys(run, rec, statement, offset);
            break;
        case CMD_CALL:
            CheckCallTarget(run, rec, statement, offset);
            break;
        case CMD_IF:
            CheckIf(run, rec, statement, offset, depth);
            break;
        default:
            break;
    }
}

}  // namespace

void CheckStatement(CheckRun& run, const char* statement, int offset, int depth) {
    CommandRecord rec;
    const Status parsed = ParseStatement(run.ctx, statement, rec);
    int start = 0;
    while (statement[start] == ' ') ++start;
    std::uint16_t index, type;
    ScanVariableRef(run.ctx, statement + start, index, type);
    if (parsed == ST_NOP) {
        // nothing: a comment or a label (labels are checked across lines)
    } else if (type != 0) {
        CheckAssignment(run, statement, offset, parsed);
    } else if (parsed == ST_UNKNOWN_COMMAND) {
        run.Add(offset + start, Severity::Error, UnknownCommandText(statement));
    } else if (parsed == ST_OK) {
        CheckCommand(run, rec, statement, offset, depth);
    }
    ReleaseArgAtoms(run.ctx, rec);
}

}  // namespace qv
