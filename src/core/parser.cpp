// The statement parser.
#include "core/parser.h"

#include "core/command_table.h"
#include "state/context.h"
#include "values/int_eval.h"
#include "values/scanners.h"
#include "values/string_eval.h"
#include "values/variables.h"

namespace qv {

namespace {

// Assignment: `#A = expr`, `$[i] = expr`; the target has been scanned already.
Status ParseAssignment(Context& ctx, const char* stmt, std::uint16_t type, std::uint16_t index) {
    const char* eq = stmt;
    while (*eq != '=' && *eq != '\0') ++eq;  // lines are short: no call for the search
    if (*eq == '\0') return ST_NO_EQUAL_SIGN;
    const char* value = eq + 1;
    while (*value == ' ') ++value;
    if (*value == '\0') return ST_INVALID_EQUATION;
    return AssignValue(ctx, value, type, index);
}

}  // namespace

Status AssignValue(Context& ctx, const char* value, std::uint16_t type, std::uint16_t index) {
    if (IsNumberType(type)) {
        std::int32_t v = 0;
        NumWidth width;
        int r = EvalIntExpr(ctx, value, v, width);
        if (IsStatusResult(r)) return static_cast<Status>(r);
        if (width == NUM_LONG && BaseType(type) == VT_INT) return ST_OVERFLOW;
        StoreNumber(ctx, type, index, v);
        return ST_ASSIGNED;
    }
    if (IsStringType(type)) {
        int r = EvalStringExpr(ctx, value, ctx.run.scratch);
        if (IsStatusResult(r)) return static_cast<Status>(r);
        Status s = StoreText(ctx, type, index, ctx.run.scratch);
        return s == ST_OK ? ST_ASSIGNED : s;
    }
    return ST_PARAMETER_ERROR;  // handle variables are set only by commands
}

namespace {

// A bare word: up to the first space, comma or end of the line; the position after it.
int SkipBareWord(const char* arg) {
    const int n = BareWordLength(arg);
    return arg[n] == '\0' ? POS_END : AtOffset(n, NextToken(arg + n));
}

// Decides the kind of the argument at arg (string, integer, handle, bare word, in that order),
// fills entry j and returns the position of the next argument, counted from arg, or a status.
int ParseArgument(Context& ctx, const char* arg, CommandRecord& rec, int j) {
    AtomTable& atoms = *ctx.platform.atoms;
    Text& scratch = ctx.run.scratch;
    int r = EvalStringExpr(ctx, arg, scratch);
    if (!IsStatusResult(r)) {
        Atom atom = scratch.empty() ? 0 : atoms.Add(scratch.view());
        if (atom == 0 && !scratch.empty()) return ST_OUT_OF_MEMORY;
        rec.kind[j] = ARG_STRING;
        rec.value[j] = atom;
        return r;
    }
    std::int32_t v = 0;
    NumWidth width;
    r = EvalIntExpr(ctx, arg, v, width);
    if (!IsStatusResult(r)) {
        rec.kind[j] = width == NUM_SHORT ? ARG_INT : ARG_LONG;
        rec.value[j] = v;
        return r;
    }
    std::uint16_t index, type;
    r = ScanVariableRef(ctx, arg, index, type);
    if (!IsStatusResult(r) && IsHandleType(type)) {
        rec.kind[j] = ARG_HANDLE;
        rec.value[j] = FetchHandle(ctx, type, index);
        rec.varType[j] = type;
        rec.varIndex[j] = index;
        return r;
    }
    rec.kind[j] = ARG_WORD;
    rec.value[j] = 0;  // read from the statement's text
    return SkipBareWord(arg);
}

// Whether a scanned reference names a variable a command may write. A sigil at the end (512)
// and a missing ] (518) still name one; an index whose value failed (a division by zero) has
// no element, and recording index 0 would let the command overwrite element 0.
bool NamesVariable(int scanned, std::uint16_t type) {
    if (type == 0) return false;
    return !IsStatusResult(scanned) || scanned == ST_PARAMETER_ERROR || scanned == ST_MISSING_BRACKET;
}

Status ParseCommand(Context& ctx, const char* line, int start, CommandRecord& rec) {
    rec.argCount = 0;
    const char* stmt = line + start;
    int wordLength = 0;
    int command = MatchCommandWord(stmt, &wordLength);
    if (command == 0) return ST_UNKNOWN_COMMAND;
    rec.command = static_cast<std::int16_t>(command);
    int wordEnd = start + wordLength;
    return ParseArguments(ctx, line, rec, 0, AtOffset(wordEnd, NextToken(line + wordEnd)));
}

}  // namespace

int BareWordLength(const char* arg) {
    int n = 0;
    while (arg[n] != '\0' && arg[n] != ' ' && arg[n] != ',') ++n;
    return n;
}

int ArgumentLimit(int command) {
    return command == CMD_IF ? kIfConditionArgs : MAX_ARGS;
}

int ParseArgumentAt(Context& ctx, const char* line, CommandRecord& rec, int j, int pos) {
    const char* arg = line + pos;
    rec.textOffset[j] = static_cast<std::uint16_t>(pos);
    std::uint16_t index, type;
    const int scanned = ScanVariableRef(ctx, arg, index, type);
    const bool named = NamesVariable(scanned, type);
    rec.varType[j] = named ? type : VT_NONE;
    rec.varIndex[j] = named ? index : VT_NONE;
    const int r = ParseArgument(ctx, arg, rec, j);
    if (IsStatusResult(r)) return r;
    rec.argCount = static_cast<std::uint16_t>(j + 1);
    const int next = AtOffset(pos, r);
    // Only a failed operand after `&` leaves the position on a comma: a separator, not an
    // empty word.
    return next != POS_END && line[next] == ',' ? AtOffset(next, NextToken(line + next)) : next;
}

Status ParseArguments(Context& ctx, const char* line, CommandRecord& rec, int j, int pos) {
    const int limit = ArgumentLimit(rec.command);
    rec.text = line;
    if (pos != POS_END && line[pos] == ',') pos = AtOffset(pos, NextToken(line + pos));
    for (; j < limit && pos != POS_END; ++j) {
        pos = ParseArgumentAt(ctx, line, rec, j, pos);
        if (IsStatusResult(pos)) return static_cast<Status>(pos);
    }
    // After the last argument: POS_END, or where IF's command begins.
    if (j < MAX_ARGS) rec.textOffset[j] = static_cast<std::uint16_t>(pos);
    return ST_OK;
}

Status ParseStatement(Context& ctx, const char* line, CommandRecord& rec) {
    int start = 0;
    while (line[start] == ' ') ++start;
    char first = line[start];
    if (first == '\0' || first == ';' || first == ':') return ST_NOP;
    std::uint16_t index, type;
    int r = ScanVariableRef(ctx, line + start, index, type);
    if (type != 0) {
        // A failed target index (a missing ], a division by zero) fails the assignment.
        if (IsStatusResult(r) && r != ST_PARAMETER_ERROR) return static_cast<Status>(r);
        return ParseAssignment(ctx, line + start, type, index);
    }
    return ParseCommand(ctx, line, start, rec);
}

bool IsCommandLine(const char* line, int command) {
    while (*line == ' ') ++line;
    return MatchCommandWord(line) == command;
}

}  // namespace qv
